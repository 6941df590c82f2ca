/*
 * Subscribes to each listed type of audio signal and passes the sound that a signal names to the
 * audio manager, with the parent node if the signal moves.
 */
#include "engine/audiosignals/AudioMapper.h"

#include "framework/audio/IAudioManager.h"
#include "platform/core/EngineLog.h"

namespace Plumtide::Engine::Audio {

void AudioMapper::Initialize() {
  for (const AudioSignalTypes::Type& type : _types.All) {
    // The try is inside the loop, so a type that fails to subscribe does not keep the later ones
    // from it.
    try {
      (this->*type.Subscribe)();
    } catch (...) {
      EngineLog::Error(fmt::format("Error in {0} class", type.Id.Name()));
      EngineLog::Exception(std::current_exception());
    }
  }
}

void AudioMapper::PlaySound(std::string settingName, const IAudioSignal&) {
  if (!settingName.empty()) _audioManager->Play(std::move(settingName));
}

void AudioMapper::PlaySound(std::string settingName, const IMovingAudioSignal& signal) {
  if (!settingName.empty()) _audioManager->Play(std::move(settingName), {}, {}, signal.Parent);
}

}  // namespace Plumtide::Engine::Audio
