/*
 * Connects the audio settings, the cache and the player. Injection builds the player, `Initialize`
 * ties its muting to the settings, and `Dispose` undoes both. Sounds asked for by name pass
 * through the cache first, and the remaining calls go straight to the player.
 */
#include "framework/audio/AudioManager.h"

#include "framework/audio/AudioCache.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioFactory.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/core/logging/CVLog.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/Node.h"

namespace CV::Framework::Audio {

// Has to run before any other method, since they use `_audioPlayer` without a check. `MaxChannels`
// is virtual and is read here, after construction, so that a subclass's number counts.
void AudioManager::OnInjected() {
  const auto config = LoadConfigAsset<Source::AudioConfig>(Source::AudioConfig::Address);
  // Without a config the player and its channels are still made, with an empty mixer path.
  const std::string mixerPath = config ? config->MixerPath : "";
  _audioPlayer = _audioFactory->GetAudioPlayer(_audioFactory->GetContainer(), mixerPath, MaxChannels());
}

void AudioManager::Initialize() {
  // The settings say what is active and the player stores what is muted, so the value is inverted:
  // active `true` sets mute `false`.
  _settingsServiceModel->MusicActive().Subscribe(_subscriptions,
                                                 [this](bool active) { SetMuteByType(AudioType::Music, !active); });
  _settingsServiceModel->SoundActive().Subscribe(_subscriptions,
                                                 [this](bool active) { SetMuteByType(AudioType::Sfx, !active); });
}

void AudioManager::Dispose() {
  // Ends the subscriptions first, so that no change of a setting reaches a player that is already
  // disposed.
  _subscriptions.End();
  _audioPlayer->Dispose();
}

Task<Ref<IChannel>> AudioManager::Play(std::string settingsName, Action onStopped, Action onComplete,
                                       std::optional<Vector2> position, Ref<IChannel> channel) {
  const AudioSettingsPtr settings = co_await _audioCache->SearchSoundSettings(std::move(settingsName));
  // Settings that weren't found arrive as null. The player then drops the sound and returns no
  // channel.
  co_return Play(settings, std::move(onStopped), std::move(onComplete), position, std::move(channel));
}

Task<Ref<IChannel>> AudioManager::Play(std::string settingsName, Action onStopped, Action onComplete,
                                       Ref<Node> parent) {
  const AudioSettingsPtr settings = co_await _audioCache->SearchSoundSettings(std::move(settingsName));
  // This path calls the player directly, so it logs for itself; the overload above leaves that to
  // the one below.
  LogPlay(settings);
  co_return _audioPlayer->Play(settings, std::move(onStopped), std::move(onComplete), std::move(parent));
}

Ref<IChannel> AudioManager::Play(AudioSettingsPtr soundSettings, Action onStopped, Action onComplete,
                                 std::optional<Vector2> position, Ref<IChannel> channel) {
  LogPlay(soundSettings);
  return _audioPlayer->Play(std::move(soundSettings), std::move(onStopped), std::move(onComplete), position,
                            std::move(channel));
}

void AudioManager::LogPlay(const AudioSettingsPtr& settings) const {
  // Muting just silences the log here: the sound is still handed to the player. The line is
  // written before a channel is chosen, so it doesn't prove that the sound was played.
  if (!settings || GetMuteByType(settings->AudioType)) return;
  CVLog::Log(AudioLogType::SoundPlay, LogLevel::Trace, "Play sound: {0}", settings->Name);
}

bool AudioManager::IsPlaying(std::string_view settingsName) const { return _audioPlayer->IsPlaying(settingsName); }
void AudioManager::Stop(Ref<IChannel> source) { _audioPlayer->Stop(std::move(source)); }
void AudioManager::SetMuteByType(AudioType type, bool mute) { _audioPlayer->SetMuteByType(type, mute); }
void AudioManager::SetVolumeByType(AudioType type, float volume) { _audioPlayer->SetVolumeByType(type, volume); }
bool AudioManager::GetMuteByType(AudioType type) const { return _audioPlayer->GetMuteByType(type); }
float AudioManager::GetVolumeByType(AudioType type) const { return _audioPlayer->GetVolumeByType(type); }

void AudioManager::TransitionTo(AudioMixer& mixer, std::string_view snapshotName, Seconds time) {
  _audioPlayer->TransitionTo(mixer, snapshotName, time);
}

}  // namespace CV::Framework::Audio
