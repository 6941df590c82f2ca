#pragma once

#include <memory>
#include <optional>

#include "platform/core/Object.h"
#include "platform/math/Curve.h"
#include "platform/math/Geometry.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioMixer.h"

namespace Platform {

class AudioDevice;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };
DESCRIBE_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom)

/// Plays one clip at a time. Its fields may be changed at any moment, and are heard from the end of the frame; the
/// clip, from the next Play. Whether it is playing follows the frame clock, with or without an AudioDevice.
class AudioSource final : public Object {
 public:
  AudioSource();
  ~AudioSource() override;

  void Play();
  void Stop();
  /// Holds the clip where it is, so that `UnPause` goes on from there. It no longer counts as playing.
  void Pause();
  void UnPause();
  bool IsPlaying() const { return _remaining.has_value() && !_paused; }

  /// What the listener gets of it, after muting, the mixer and the distance.
  float AudibleVolume() const;

  AudioClip Clip;
  AudioMixerGroup Output;
  bool Loop = false;
  bool Mute = false;
  float Volume = 1;
  float Pitch = 1;
  /// From -1 (left) to 1 (right). A stereo clip keeps its own image.
  float StereoPan = 0;

  /// From 0 (heard alike everywhere) to 1 (heard from `Position`, as the fields below say).
  float SpatialBlend = 0;
  Vector2 Position;
  AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
  float MinDistance = 1;
  float MaxDistance = 500;
  /// Volume by the distance's share of `MaxDistance`.
  Curve CustomRolloff;
  float DopplerLevel = 1;
  /// In degrees: at 0 it comes from its side, at 180 from everywhere, at 360 from the other side.
  float Spread = 0;

 private:
  void Update();
  void Apply() const;
  float ListenerDistance() const;
  float Rolloff() const;
  float AudiblePan() const;
  float AudiblePitch() const;

  /// The part of the clip that is still to be played.
  std::optional<Seconds> _remaining;
  bool _paused = false;
  float _lastDistance = 0;
  float _recedingSpeed = 0;

  std::weak_ptr<AudioDevice> _device;
  unsigned _voice = 0;
  /// The voice's samples must stay while it has them, whatever becomes of `Clip`.
  AudioClip _voiceClip;
};

}  // namespace Platform
