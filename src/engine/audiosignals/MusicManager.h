#pragma once

#include "engine/audiosignals/IMusicManager.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Audio {
class IAudioManager;
class IChannel;
}  // namespace CV::Framework::Audio

namespace Plumtide::Engine::Audio {

/// Carries the changes of music out one after the other, so that a track that is still being looked up cannot start
/// after the one that was meant to replace it.
class MusicManager final : public Object, public IMusicManager {
 public:
  DESCRIBE_BASES(MusicManager, IMusicManager)

  void StopMusic() override;

 private:
  void PlayTrack(TypeId track, std::string settingName, bool shouldCrossFade) override;
  Task<> PlayAfter(Task<> previous, std::string settingName, bool shouldCrossFade);
  Task<> StopAfter(Task<> previous);

  Inject<CV::Framework::Audio::IAudioManager> _audioManager;
  Ref<CV::Framework::Audio::IChannel> _currentMusicChannel;
  TypeId _currentTrack;
  Task<> _latestChange;
};

}  // namespace Plumtide::Engine::Audio
