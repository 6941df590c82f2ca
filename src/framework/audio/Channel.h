/*
 * Keeps one audio source with the sound it plays, at most one sound that waits, and the parent
 * meant for the next request. The public calls fill or clear these, and the private routines carry
 * the present sound to its end.
 */
#pragma once

#include "framework/audio/IChannel.h"
#include "platform/scene/Component.h"

namespace CV::Framework::Audio {

/// An audio source that takes a sound through its delay, its fades and its end.
class Channel final : public Component, public IChannel {
 public:
  // Without it, sounds play unmuted and at their own volume.
  void SetVolumeInfo(Ref<IVolumeInfo> volumeInfo) { _volumeInfo = std::move(volumeInfo); }
  const AudioSource& Source() const { return *_audioSource; }

  AudioSettingsPtr GetAudioSettings() const override { return _sound.Settings; }
  Seconds TimeStartPlay() const override { return _timeStartPlay; }
  void SetParent(Ref<Node> parent) override { _nextParent = std::move(parent); }
  void PlayAudio(AudioSettingsPtr settings, Action onStopped, Action onComplete,
                 std::optional<Vector2> position) override;
  void StopAudio() override;
  void DropQueuedAudio() override { _queued.reset(); }
  void SetMute(AudioType type, bool mute) override;
  void UpdateGlobalVolume(AudioType type) override;

 private:
  // A whole request, moved as one from _queued to _sound so that the callbacks stay with their
  // settings.
  struct AudioObject {
    AudioSettingsPtr Settings;
    Action OnStopped;
    Action OnComplete;
    std::optional<Vector2> Position;
    Ref<Node> Parent;
  };
  enum class FadeDirection { In, Out };

  void Awake() override;
  void OnDestroy() override { _audioSource->Stop(); }

  void Request(AudioObject sound);
  void Configure(const AudioSettings& settings);
  void Place(std::optional<Vector2> position);
  void FollowParent();
  void SetVolume(float volume);
  // False on a free channel, so a change by type leaves an idle source alone.
  bool Holds(AudioType type) const { return _sound.Settings && _sound.Settings->AudioType == type; }

  Routine Play(AudioSettingsPtr settings);
  Routine Fade(AudioSettingsPtr settings, FadeDirection direction);
  Routine FadeOutAndStop();
  void Complete();
  void EndStop();

  std::shared_ptr<AudioSource> _audioSource = Make<AudioSource>();
  Ref<IVolumeInfo> _volumeInfo;
  // Null Settings mean that the channel is free.
  AudioObject _sound;
  std::optional<AudioObject> _queued;
  Ref<Node> _nextParent;
  Seconds _timeStartPlay{};
};

}  // namespace CV::Framework::Audio
