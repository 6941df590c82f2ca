/*
 * Plays a film as a small state machine that Update drives each frame. Play and Pause change the
 * state, and hold or resume a film that exists; making the film is left to Update, which also
 * keeps the volume current and watches for the end. Ended and Broken are final: Play and Pause do
 * nothing in them.
 */
#include "engine/video/VideoPlayer.h"

#include "platform/core/EngineLog.h"
#include "platform/json/ConfigAsset.h"

namespace Plumtide::Engine {

void VideoPlayer::Awake() { EachFrame(Phase::Update, {this, &VideoPlayer::Update}); }

void VideoPlayer::OnDestroy() {
  if (_sound) _sound->Stop();
}

void VideoPlayer::Play() {
  switch (_state) {
    case State::Idle:
      // Update makes the film, so an error comes after Play has returned and the caller can still
      // subscribe.
      _state = State::Starting;
      break;
    case State::Paused:
      _state = State::Playing;
      if (_picture) _picture->SetSpeed(1);
      if (_sound) _sound->UnPause();
      break;
    default:
      break;
  }
}

void VideoPlayer::Pause() {
  // Nothing has been made yet, so going back to Idle is enough, and a later Play starts afresh.
  if (_state == State::Starting) _state = State::Idle;
  if (_state != State::Playing) return;
  _state = State::Paused;
  if (_picture) _picture->SetSpeed(0);
  if (_sound) _sound->Pause();
}

void VideoPlayer::Update() {
  if (_state == State::Starting) ShowFilm(_targetCamera ? _targetCamera : Ref<Node>(&GetNode()));
  if (_state != State::Playing) return;
  FollowVolume();
  if (!_picture) return Fail("the film has lost its picture");
  if (_picture->NormalizedTime() < 1) return;
  // Set before the event, so that handlers find IsPlaying false and the next frame does not report
  // the end again.
  _state = State::Ended;
  LoopPointReached.Raise();
}

void VideoPlayer::ShowFilm(Ref<Node> screen) {
  if (!*_clip) return Fail("no film to show");
  try {
    _film = _clip->Instantiate(screen);
  } catch (const std::exception& error) {
    return Fail(std::string("the film cannot be made: ") + error.what());
  }
  _picture = _film ? _film->GetComponentInChildren<Animator>() : Ref<Animator>();
  if (!_picture) return Fail("the film " + _clip->Name() + " has no animator");

  // The picture counts as playing from here, so the early returns below leave a silent film
  // running.
  _state = State::Playing;
  if (_soundtrack->empty()) return;
  _soundSettings = LoadConfigAsset<CV::Framework::Audio::AudioSettings>(*_soundtrack);
  // A film without its sound can still be watched.
  if (!_soundSettings || !_soundSettings->HasClip()) return EngineLog::Warning("No soundtrack at " + *_soundtrack);
  _sound = std::make_unique<AudioSource>();
  _sound->Clip = _soundSettings->PickClip();
  _sound->Output = _soundSettings->AudioMixerGroup;
  // Set before Play, so that the sound does not start at another volume.
  FollowVolume();
  _sound->Play();
}

void VideoPlayer::Fail(std::string message) {
  _state = State::Broken;
  ErrorReceived.Raise(message);
}

// The player's settings for music hold for a film's sound too, also when they change while it plays.
void VideoPlayer::FollowVolume() {
  if (!_sound) return;
  const auto type = _soundSettings->AudioType;
  // With a MaxVolume of 0.8 and a player's volume of 0.5 this gives 0.4; without volume settings
  // the factor is 1, which gives 0.8.
  _sound->Volume = _soundSettings->MaxVolume * (_volumeInfo ? _volumeInfo->GetVolumeByType(type) : 1);
  _sound->Mute = _volumeInfo && _volumeInfo->GetMuteByType(type);
}

}  // namespace Plumtide::Engine
