#include "engine/audiosignals/MusicManager.h"

#include "framework/audio/IAudioManager.h"

namespace Plumtide::Engine::Audio {

using CV::Framework::Audio::AudioType;

void MusicManager::PlayTrack(TypeId track, std::string settingName, bool shouldCrossFade) {
  if (track == _currentTrack) return;
  _currentTrack = track;
  StopMusic();
  _latestChange = PlayAfter(_latestChange, std::move(settingName), shouldCrossFade);
}

void MusicManager::StopMusic() { _latestChange = StopAfter(_latestChange); }

Task<> MusicManager::PlayAfter(Task<> previous, std::string settingName, bool shouldCrossFade) {
  co_await Completion{previous};
  const auto channel = shouldCrossFade ? nullptr : _currentMusicChannel;
  _currentMusicChannel = co_await _audioManager->Play(std::move(settingName), {}, {}, std::nullopt, channel);
}

Task<> MusicManager::StopAfter(Task<> previous) {
  co_await Completion{previous};
  if (!_currentMusicChannel) co_return;
  // A track that still waits for its turn would start after the stop, and then never end.
  _currentMusicChannel->DropQueuedAudio();
  // Once the music has been stopped, its channel may have gone to a sound effect.
  const auto playing = _currentMusicChannel->GetAudioSettings();
  if (playing && playing->AudioType == AudioType::Music) _audioManager->Stop(_currentMusicChannel);
}

}  // namespace Plumtide::Engine::Audio
