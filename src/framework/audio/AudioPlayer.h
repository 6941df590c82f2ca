#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "framework/audio/IChannel.h"
#include "platform/container/Lifecycle.h"

namespace CV::Framework::Audio {

class Channel;

class IAudioPlayer : public IVolumeInfo, public virtual IDisposable {
 public:
  /// These two give the channel that has taken the sound, or none if it is dropped.
  virtual Ref<IChannel> Play(AudioSettingsPtr settings, Action onStopped, Action onComplete, Ref<Node> parent) = 0;
  virtual Ref<IChannel> Play(AudioSettingsPtr settings, Action onStopped, Action onComplete,
                             std::optional<Vector2> position, Ref<IChannel> channel) = 0;

  virtual bool IsPlaying(std::string_view settingsName) const = 0;
  virtual void Stop(Ref<IChannel> channel) = 0;
  virtual void SetMuteByType(AudioType type, bool mute) = 0;
  virtual void SetVolumeByType(AudioType type, float volume) = 0;
  virtual void TransitionTo(AudioMixer& mixer, std::string_view snapshotName, Seconds time) = 0;
};

/// Shares a fixed set of channels out among the sounds, by group and priority.
class AudioPlayer final : public Object, public IAudioPlayer {
 public:
  AudioPlayer(const std::vector<Ref<Channel>>& channels, std::shared_ptr<AudioMixer> audioMixer);

  Ref<IChannel> Play(AudioSettingsPtr settings, Action onStopped, Action onComplete, Ref<Node> parent) override;
  Ref<IChannel> Play(AudioSettingsPtr settings, Action onStopped, Action onComplete, std::optional<Vector2> position,
                     Ref<IChannel> channel) override;
  bool IsPlaying(std::string_view settingsName) const override;
  void Stop(Ref<IChannel> channel) override;
  bool GetMuteByType(AudioType type) const override;
  void SetMuteByType(AudioType type, bool mute) override;
  float GetVolumeByType(AudioType type) const override;
  void SetVolumeByType(AudioType type, float volume) override;
  void TransitionTo(AudioMixer& mixer, std::string_view snapshotName, Seconds time) override;
  void Dispose() override { _subscriptions.End(); }

 private:
  Ref<IChannel> TakeChannel(const AudioSettingsPtr& settings);
  Ref<IChannel> ChooseChannel(const AudioSettings& settings) const;
  Ref<IChannel> ChooseByPriority(int priority) const;

  std::vector<Ref<IChannel>> _channels;
  std::map<int, Ref<IChannel>> _activeChannelByGroupId;
  std::map<AudioType, bool> _mute;
  std::map<AudioType, float> _volume;
  /// Held so that it keeps its snapshot for as long as sounds are played.
  std::shared_ptr<AudioMixer> _audioMixer;
  Scope _subscriptions{this};
};

}  // namespace CV::Framework::Audio
