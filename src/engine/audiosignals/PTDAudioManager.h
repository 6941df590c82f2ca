#pragma once

#include "framework/audio/AudioManager.h"

namespace Plumtide::Engine::Audio {

/// A round has more going on at once than the framework's manager has channels for.
class PTDAudioManager final : public CV::Framework::Audio::AudioManager {
 public:
  DESCRIBE_BASES(PTDAudioManager, AudioManager)

 private:
  int MaxChannels() const override { return 12; }
};

}  // namespace Plumtide::Engine::Audio
