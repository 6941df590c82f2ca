/*
 * Plays a clip by the frame clock and mirrors it on an OpenAL voice if a device is open. Play sets
 * the remaining time and starts the voice; at the end of each frame, Update measures the speed
 * away from the listener, sends the present sound through Apply and counts the time down. The
 * voice is touched only while its device lives, but the remaining time runs without one too.
 */
#include "platform/sound/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <AL/al.h>

#include "platform/core/FrameLoop.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/AudioListener.h"
#include "platform/sound/SoundBuffer.h"

namespace Platform {
namespace {

constexpr float SpeedOfSound = 343;
// Keeps the pitch above zero; at zero the remaining time would stand still and the clip would not
// end.
constexpr float LowestPitch = 0.01f;
/// The library's speakers stand at this angle to either side.
constexpr float SpeakerAngle = std::numbers::pi_v<float> / 6;

}  // namespace

AudioSource::AudioSource() { FrameLoop::On(Phase::EndOfFrame).Subscribe(this, &AudioSource::Update); }

AudioSource::~AudioSource() {
  if (!_device.expired()) alDeleteSources(1, &_voice);
}

void AudioSource::Play() {
  Stop();
  if (!Clip) return;
  _remaining = Clip.Length();
  // Starting from the present distance keeps a move made since the last Play from counting as
  // speed.
  _lastDistance = ListenerDistance();
  _recedingSpeed = 0;

  const auto device = AudioDevice::Current();
  if (!device) return;
  // A voice belongs to the context that made it, so a new device needs a new voice.
  if (_device.lock() != device) {
    _device = device;
    alGenSources(1, &_voice);
  }
  alSourcei(_voice, AL_BUFFER, static_cast<ALint>(Clip._buffer->NameOn(device)));
  // Only now may the old clip go: its buffer must stay until the voice has been given another.
  _voiceClip = Clip;
  Apply();
  alSourcePlay(_voice);
}

void AudioSource::Stop() {
  _remaining.reset();
  _paused = false;
  if (!_device.expired()) alSourceStop(_voice);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  _paused = true;
  if (!_device.expired()) alSourcePause(_voice);
}

void AudioSource::UnPause() {
  if (!std::exchange(_paused, false) || !_remaining) return;
  if (!_device.expired()) alSourcePlay(_voice);
}

float AudioSource::AudibleVolume() const {
  if (Mute || !IsPlaying()) return 0;
  return std::clamp(Volume, 0.0f, 1.0f) * Output.Gain() * std::lerp(1.0f, Rolloff(), SpatialBlend);
}

void AudioSource::Update() {
  if (!IsPlaying()) return;
  if (const float delta = Time::DeltaSeconds(TimeKind::Unscaled); delta > 0) {
    const float distance = ListenerDistance();
    // Going from 10 to 13 units away in 0.1 s gives a speed of 30; coming closer gives a negative
    // one.
    _recedingSpeed = (distance - std::exchange(_lastDistance, distance)) / delta;
  }
  Apply();

  // The device has its own clock, so the voice is left to end by itself.
  if (!Loop) *_remaining -= Time::Delta(TimeKind::Unscaled) * AudiblePitch();
  // At pitch 2, a frame of 0.02 s uses up 0.04 s of the clip. A looping clip loses nothing and
  // plays on until Stop.
  if (*_remaining <= 0s) _remaining.reset();
}

void AudioSource::Apply() const {
  if (_device.expired()) return;
  const float angle = AudiblePan() * SpeakerAngle;
  // The voice sits on a circle of radius 1 and so carries only direction; distance is already in
  // the gain. A pan of 1 is 30 degrees to the right, at x = 0.5.
  alSource3f(_voice, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  alSourcef(_voice, AL_GAIN, AudibleVolume());
  alSourcef(_voice, AL_PITCH, AudiblePitch());
  alSourcei(_voice, AL_LOOPING, Loop ? AL_TRUE : AL_FALSE);
}

float AudioSource::ListenerDistance() const { return Distance(Position, AudioListener::Position()); }

float AudioSource::Rolloff() const {
  const float distance = std::min(ListenerDistance(), MaxDistance);
  if (RolloffMode == AudioRolloffMode::Custom) {
    return std::clamp(CustomRolloff.Evaluate(MaxDistance > 0 ? distance / MaxDistance : 0), 0.0f, 1.0f);
  }
  // Also keeps Linear from dividing by zero when both distances are equal. With 1 and 5 as the
  // limits, a distance of 3 gives 0.5 in Linear and 0.33 in Logarithmic.
  if (distance <= MinDistance) return 1;
  return RolloffMode == AudioRolloffMode::Linear ? (MaxDistance - distance) / (MaxDistance - MinDistance)
                                                 : MinDistance / distance;
}

float AudioSource::AudiblePan() const {
  // A sound that passes close by moves through the middle, and does not jump from ear to ear.
  const float reach = std::max(ListenerDistance(), MinDistance);
  const float side = reach > 0 ? (Position.X - AudioListener::Position().X) / reach : 0;
  const float focus = std::cos(Spread / 360 * std::numbers::pi_v<float>);
  return std::clamp(std::lerp(StereoPan, side * focus, SpatialBlend), -1.0f, 1.0f);
}

float AudioSource::AudiblePitch() const {
  // A jump of the camera is no speed, so the shift is kept within bounds.
  const float speed = std::clamp(_recedingSpeed * DopplerLevel * SpatialBlend, -SpeedOfSound / 2, SpeedOfSound / 2);
  // The bounds also keep the divisor above zero: the shift runs from 0.67 when receding to 2 when
  // approaching.
  return std::max(Pitch * SpeedOfSound / (SpeedOfSound + speed), LowestPitch);
}

}  // namespace Platform
