#pragma once

#include <optional>

#include "framework/audio/AudioSettings.h"
#include "platform/core/Event.h"

namespace Platform {
class Node;
}

namespace CV::Framework::Audio {

class IVolumeInfo {
 public:
  virtual ~IVolumeInfo() = default;
  virtual bool GetMuteByType(AudioType type) const = 0;
  virtual float GetVolumeByType(AudioType type) const = 0;
};

/// Plays one sound at a time. A sound that has started ends with exactly one of its two callbacks.
class IChannel {
 public:
  virtual ~IChannel() = default;

  /// A sound has played to its end.
  Event<Ref<IChannel>, AudioSettingsPtr> CompleteEvent;

  /// Null while the channel is free.
  virtual AudioSettingsPtr GetAudioSettings() const = 0;
  /// In unscaled time.
  virtual Seconds TimeStartPlay() const = 0;

  /// The sound of the next PlayAudio follows this node.
  virtual void SetParent(Ref<Node> parent) = 0;
  /// A busy channel stops its sound first, which may take a fade-out. Only the latest request waits for that.
  virtual void PlayAudio(AudioSettingsPtr settings, Action onStopped, Action onComplete,
                         std::optional<Vector2> position) = 0;
  virtual void StopAudio() = 0;
  /// Forgets the sound that waits for the present one to stop.
  virtual void DropQueuedAudio() = 0;

  /// These two concern the present sound, if it is of that type.
  virtual void SetMute(AudioType type, bool mute) = 0;
  virtual void UpdateGlobalVolume(AudioType type) = 0;
};

}  // namespace CV::Framework::Audio
