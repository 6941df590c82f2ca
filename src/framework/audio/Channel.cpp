/*
 * Plays one sound at a time on one audio source. A request to a free channel sets the source up
 * and starts the Play routine, which delays, fades in, waits and fades out, and ends in Complete.
 * A request to a busy one waits in _queued while StopAudio ends the present sound, and EndStop
 * then starts it. A channel is busy while _sound holds settings, so _sound is emptied before
 * OnComplete or OnStopped runs, which may then play a new sound here.
 */
#include "framework/audio/Channel.h"

#include <cmath>
#include <utility>

#include "framework/core/logging/CVLog.h"
#include "platform/core/Random.h"

namespace CV::Framework::Audio {
namespace {

/// How far the volume has come, from 0 to 1, when this share of a fade's time has passed.
float FadeProgress(const AudioSettings& settings, float share) {
  // Cubic starts fast and slows down: half the time gives 1 - 0.5^3 = 0.875 of the way.
  if (settings.AudioInterpolationMode == InterpolationMode::Cubic) return 1 - std::pow(1 - share, 3.0f);
  const float velocity = settings.InterpolationVelocity;
  // With velocity 2, half the time gives (0.5 - 1) / (0.25 - 1), about 0.67. Velocity 0 would
  // divide 0 by 0, so it takes the straight line.
  return velocity > 0 ? (std::exp2(-velocity * share) - 1) / (std::exp2(-velocity) - 1) : share;
}

}  // namespace

void Channel::Awake() { EachFrame(Phase::Update, {this, &Channel::FollowParent}); }

void Channel::PlayAudio(AudioSettingsPtr settings, Action onStopped, Action onComplete,
                        std::optional<Vector2> position) {
  // Taking _nextParent empties it, so a parent serves one sound.
  Request({std::move(settings), std::move(onStopped), std::move(onComplete), position, std::exchange(_nextParent, {})});
}

void Channel::Request(AudioObject sound) {
  if (_sound.Settings) {
    // Queued before the stop, because StopAudio may reach EndStop at once, which starts what it
    // finds here.
    _queued = std::move(sound);
    StopAudio();
    return;
  }
  _queued.reset();
  _sound = std::move(sound);
  _timeStartPlay = Time::Unscaled();
  // A sound that is pitched down still rings when the channel has become free.
  _audioSource->Stop();
  // _sound is set by now, as SetVolume reads the type from it. Place comes after, as it may
  // overrule the spatial blend.
  Configure(*_sound.Settings);
  Place(_sound.Position);
  StartRoutine(Play(_sound.Settings));
}

void Channel::Configure(const AudioSettings& settings) {
  AudioSource& source = *_audioSource;
  source.Clip = settings.PickClip();
  source.Loop = settings.Loop;
  source.Pitch = Random::Range(settings.MinPitch, settings.MaxPitch);
  SetVolume(Random::Range(settings.MinVolume, settings.MaxVolume));
  source.Output = settings.AudioMixerGroup;
  source.StereoPan = Random::Range(-settings.MaxPan, settings.MaxPan);
  source.SpatialBlend = settings.SpatialBlend;
  source.Mute = _volumeInfo && _volumeInfo->GetMuteByType(settings.AudioType);
  if (!settings.Is3D) return;

  source.DopplerLevel = settings.DopplerLevel;
  source.Spread = settings.Spread;
  source.RolloffMode = settings.AudioRolloffMode;
  source.MinDistance = settings.MinDistance;
  source.MaxDistance = settings.MaxDistance;
  source.CustomRolloff = settings.CustomVolumeCurve;
}

void Channel::Place(std::optional<Vector2> position) {
  _audioSource->Position = position.value_or(Vector2());
  if (!position) _audioSource->SpatialBlend = 0;
}

void Channel::FollowParent() {
  if (_sound.Parent) _audioSource->Position = _sound.Parent->Position();
}

void Channel::SetVolume(float volume) {
  const bool hasType = _sound.Settings && _volumeInfo;
  _audioSource->Volume = volume * (hasType ? _volumeInfo->GetVolumeByType(_sound.Settings->AudioType) : 1);
  CVLog::Log(AudioLogType::SoundPlay, LogLevel::Trace, "Volume {0}", volume);
}

Routine Channel::Play(AudioSettingsPtr settings) {
  const PlayDelay delay = settings->PlayDelays;
  if (delay.Max > 0) co_await Delay(Seconds(Random::Range(delay.Min, delay.Max)));

  // Silenced before it plays, or the start would be heard at the volume that Configure drew.
  if (settings->FadeIn > 0) SetVolume(0);
  CVLog::Log(AudioLogType::SoundPlay, LogLevel::Trace, "Audio source play: {0}", settings->Name);
  _audioSource->Play();

  if (settings->FadeIn > 0) co_await Fade(settings, FadeDirection::In);
  if (settings->Loop) co_return;
  // A 10 s clip with fades of 1 s and 2 s waits 7 s here, so that at normal pitch the fade-out
  // ends with the clip.
  co_await DelayUnscaled(_audioSource->Clip.Length() - Seconds(settings->FadeIn + settings->FadeOut));
  if (settings->FadeOut > 0) co_await Fade(settings, FadeDirection::Out);
  Complete();
}

Routine Channel::Fade(AudioSettingsPtr settings, FadeDirection direction) {
  const bool rises = direction == FadeDirection::In;
  const float duration = rises ? settings->FadeIn : settings->FadeOut;
  const float from = rises ? 0 : settings->MaxVolume;
  const float to = rises ? settings->MaxVolume : 0;

  const Deadline end(Seconds(duration), TimeKind::Unscaled);
  while (!end.HasPassed()) {
    const float remaining = static_cast<float>(end.Remaining().count());
    const float elapsed = duration - remaining;
    if (settings->AudioInterpolationMode == InterpolationMode::Custom) {
      // The curve runs in seconds and is read backwards on the way out: 0.5 s into a 2 s fade, it
      // is read at 0.5 going in and at 1.5 going out.
      SetVolume(settings->CustomInterpolationCurve.Evaluate(rises ? elapsed : remaining));
    } else {
      SetVolume(std::lerp(from, to, FadeProgress(*settings, elapsed / duration)));
    }
    co_await NextFrame();
  }
  // The last step in the loop falls short of the end, so the exact target is set here.
  SetVolume(to);
}

void Channel::Complete() {
  CompleteEvent.Raise(Ref<IChannel>(this), _sound.Settings);
  std::exchange(_sound, {}).OnComplete();
}

void Channel::StopAudio() {
  // Ends Play first, so that a stopped sound cannot reach Complete as well.
  StopAllRoutines();
  if (_sound.Settings && _sound.Settings->Loop && _sound.Settings->FadeOut > 0) {
    StartRoutine(FadeOutAndStop());
  } else {
    EndStop();
  }
}

Routine Channel::FadeOutAndStop() {
  co_await Fade(_sound.Settings, FadeDirection::Out);
  EndStop();
}

void Channel::EndStop() {
  _audioSource->Stop();
  Place(std::nullopt);
  // Taken first, so that it is not lost if the callback plays a sound, and that one is given this channel.
  std::optional<AudioObject> next = std::exchange(_queued, std::nullopt);
  std::exchange(_sound, {}).OnStopped();
  if (next) Request(std::move(*next));
}

void Channel::SetMute(AudioType type, bool mute) {
  if (Holds(type)) _audioSource->Mute = mute;
}

void Channel::UpdateGlobalVolume(AudioType type) {
  if (Holds(type)) SetVolume(_sound.Settings->MaxVolume);
}

}  // namespace CV::Framework::Audio
