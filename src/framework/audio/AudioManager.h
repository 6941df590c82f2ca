/*
 * Declares the manager through which the game plays, stops, mutes and fades sounds. The overloads
 * of `Play` that take a name are tasks because the settings may have to be loaded, while the one
 * that takes settings returns its channel at once. A subclass can change the number of channels.
 */
#pragma once

#include "framework/audio/IAudioManager.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Settings {
class ISettingsServiceModel;
}

namespace CV::Framework::Audio {

class IAudioCache;
class IAudioFactory;
class IAudioPlayer;

/// Looks sounds up by name, hands them to the player, and mutes them as the player's settings say.
class AudioManager : public Object,
                     public IAudioManager,
                     public IVolumeInfo,
                     public IInitializable,
                     public IDisposable {
 public:
  DESCRIBE_BASES(AudioManager, IAudioManager, IVolumeInfo)

  Task<Ref<IChannel>> Play(std::string settingsName, Action onStopped, Action onComplete,
                           std::optional<Vector2> position, Ref<IChannel> channel) override;
  Task<Ref<IChannel>> Play(std::string settingsName, Action onStopped, Action onComplete, Ref<Node> parent) override;
  Ref<IChannel> Play(AudioSettingsPtr soundSettings, Action onStopped, Action onComplete,
                     std::optional<Vector2> position, Ref<IChannel> channel) override;
  bool IsPlaying(std::string_view settingsName) const override;
  void Stop(Ref<IChannel> source) override;
  void SetMuteByType(AudioType type, bool mute) override;
  void SetVolumeByType(AudioType type, float volume) override;
  void TransitionTo(AudioMixer& mixer, std::string_view snapshotName, Seconds time) override;
  bool GetMuteByType(AudioType type) const override;
  float GetVolumeByType(AudioType type) const override;

  void Initialize() override;
  void Dispose() override;

 protected:
  // Read once, when the player is built, so a later change of the value has no effect.
  virtual int MaxChannels() const { return 7; }

 private:
  void OnInjected() override;
  void LogPlay(const AudioSettingsPtr& settings) const;

  // Null until `OnInjected` has run.
  std::shared_ptr<IAudioPlayer> _audioPlayer;
  Inject<IAudioFactory> _audioFactory;
  Inject<Settings::ISettingsServiceModel> _settingsServiceModel;
  Inject<IAudioCache> _audioCache;
  // Holds the subscriptions to the music and sound settings, whose handlers capture `this`, until
  // `Dispose` ends them.
  Scope _subscriptions{this};
};

}  // namespace CV::Framework::Audio
