#pragma once

#include <memory>
#include <string>

#include "framework/audio/AudioSettings.h"
#include "framework/audio/IChannel.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Template.h"
#include "platform/scene/Wired.h"
#include "platform/sound/AudioSource.h"

namespace Plumtide::Engine {

/// Shows a film: a template whose animator plays the picture in its first state, with a soundtrack beside it. It
/// reports as any video player would: the end of the picture once, and an error when the film cannot be shown.
///
/// The film is made at the first `Play`, on the node of the screen that it is shown on: the player's own, unless
/// `SetTargetCamera` gave another.
class VideoPlayer final : public Component {
 public:
  void SetTargetCamera(Ref<Node> camera) { _targetCamera = std::move(camera); }
  /// Starts the film, or goes on where it was paused. An error is reported on the next frame.
  void Play();
  /// Holds the picture and the sound where they are.
  void Pause();
  bool IsPlaying() const { return _state == State::Playing; }

  /// The picture has played to its end.
  Event<> LoopPointReached;
  /// The film could not be shown; with what went wrong.
  Event<std::string> ErrorReceived;

 private:
  enum class State { Idle, Starting, Playing, Paused, Ended, Broken };

  void Awake() override;
  void OnDestroy() override;
  void Update();
  void ShowFilm(Ref<Node> screen);
  void Fail(std::string message);
  void FollowVolume();

  Wired<Template> _clip{this, "clip", Template()};
  Wired<std::string> _soundtrack{this, "soundtrack", std::string()};
  InjectOptional<CV::Framework::Audio::IVolumeInfo> _volumeInfo;

  Ref<Node> _targetCamera;
  Ref<Node> _film;
  Ref<Animator> _picture;
  std::shared_ptr<const CV::Framework::Audio::AudioSettings> _soundSettings;
  std::unique_ptr<AudioSource> _sound;
  State _state = State::Idle;
};

}  // namespace Plumtide::Engine
