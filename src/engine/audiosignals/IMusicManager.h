#pragma once

#include <string>

#include "engine/audiosignals/IAudioSignal.h"
#include "platform/core/TypeId.h"

namespace Plumtide::Engine::Audio {

/// Plays one track at a time: `PlayMusic<Signals::EnterLobby>()`.
class IMusicManager {
 public:
  virtual ~IMusicManager() = default;

  /// Does nothing if T was the latest track asked for, even if it has been stopped. Without a cross-fade the new
  /// track starts when the old one has faded out.
  template <AudioSignal T>
  void PlayMusic(bool shouldCrossFade = true) {
    PlayTrack(TypeId::Of<T>(), T().SettingName(), shouldCrossFade);
  }

  virtual void StopMusic() = 0;

 protected:
  virtual void PlayTrack(TypeId track, std::string settingName, bool shouldCrossFade) = 0;
};

}  // namespace Plumtide::Engine::Audio
