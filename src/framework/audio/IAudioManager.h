#pragma once

#include <string>
#include <string_view>

#include "framework/audio/IChannel.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Audio {

/// Plays sounds. Each Play gives the channel that has taken the sound, or none if the settings are unknown or no
/// channel can be had; neither callback is called then.
class IAudioManager {
 public:
  virtual ~IAudioManager() = default;

  /// Without a position the sound is heard alike everywhere. A channel that is given is used whatever it holds.
  virtual Task<Ref<IChannel>> Play(std::string settingsName, Action onStopped = {}, Action onComplete = {},
                                   std::optional<Vector2> position = {}, Ref<IChannel> channel = {}) = 0;
  /// The sound follows the parent.
  virtual Task<Ref<IChannel>> Play(std::string settingsName, Action onStopped, Action onComplete, Ref<Node> parent) = 0;
  virtual Ref<IChannel> Play(AudioSettingsPtr soundSettings, Action onStopped = {}, Action onComplete = {},
                             std::optional<Vector2> position = {}, Ref<IChannel> channel = {}) = 0;

  /// Takes the asset's own name, without folder and suffix.
  virtual bool IsPlaying(std::string_view settingsName) const = 0;
  virtual void Stop(Ref<IChannel> source) = 0;
  virtual void SetMuteByType(AudioType type, bool mute) = 0;
  virtual void SetVolumeByType(AudioType type, float volume) = 0;
  virtual void TransitionTo(AudioMixer& mixer, std::string_view snapshotName, Seconds time) = 0;
};

}  // namespace CV::Framework::Audio
