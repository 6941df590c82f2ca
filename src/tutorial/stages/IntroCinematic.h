#pragma once

// The tutorial's first stage: a film in a scene of its own, which a double tap skips.

#include <memory>
#include <string>

#include "engine/core/Bootstrap.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "tutorial/controller/FtueControllerPresenter.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowRegistration;
}
namespace CV::Framework::Login::Login2::Signals {
struct LostConnectionToServerSignal;
}  // namespace CV::Framework::Login::Login2::Signals
namespace CV::Framework::UI {
class DialogViewFactory;
}
namespace Plumtide::Engine::Audio {
class IMusicManager;
}
namespace Plumtide::Services::FTUE {
class IFtueManager;
}

namespace Plumtide::Scenes::FTUE::IntroCinematic {

/// The screen that the film is shown on. The scene binds it for its bootstrap alone.
struct VideoCamera {
  Ref<Node> Screen;
};

class IntroCinematicModel final : public FtueControllerModel {};

/// The film over a background that takes the taps.
class IntroCinematicView final : public FtueControllerView<IntroCinematicModel> {
 public:
  /// Two clicks count as one double tap only within one window, which closes after this or at its second click.
  static constexpr Seconds DoubleClickWindow = 500ms;

  /// Once for each double tap on the background.
  const Event<>& ObserveDoubleClick() const { return _doubleClicked; }
  /// The film has played to its end, or it cannot be shown.
  Event<> VideoEnded;

  void SetCamera(const VideoCamera& camera) { _videoPlayer->SetTargetCamera(camera.Screen); }
  void PlayVideo() { _videoPlayer->Play(); }
  void PauseVideo() { _videoPlayer->Pause(); }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDispose() override;
  void OnBackgroundClicked();
  void CloseDueWindow();
  void OnVideoError(const std::string& message);

  Wired<Engine::VideoPlayer> _videoPlayer{this, "videoPlayer"};
  Wired<Button> _background{this, "background"};

  Event<> _doubleClicked;
  Seconds _windowStart{};
  int _clicksInWindow = 0;
  Scope _videoEvents{this};
  bool _isListeningToVideo = false;
};

/// Plays the film, and reports the stage done when it ends or is skipped.
class IntroCinematicPresenter final : public FtueControllerPresenter<IntroCinematicView, IntroCinematicModel> {
 public:
  IntroCinematicPresenter(Ref<IntroCinematicView> view, std::shared_ptr<IntroCinematicModel> model,
                          const VideoCamera& camera);

  bool IsAssetsLoaded = false;

 protected:
  Routine PlaySequence() override;
  std::string AnalyticsCategory() const override;
  void OnDispose() override;
  void OnInjected() override;

 private:
  void OnVideoEnded();
  void OnDoubleClick();
  void CompleteStage();
  void OnLostConnection(const CV::Framework::Login::Login2::Signals::LostConnectionToServerSignal& signal);

  Inject<Services::FTUE::IFtueManager> _ftueManager;
  Inject<Engine::Audio::IMusicManager> _musicManager;

  Subscription _videoEnded;
  Subscription _doubleClickSubscription;
  /// The stage is reported once, whichever of the end and a double tap comes first.
  bool _hasCompleted = false;
};

struct IntroCinematicLoadedSignal;

/// Starts the film's scene: makes the script, and tells the application that the scene is ready.
class IntroCinematicBootstrap final : public Engine::Bootstrap {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  Task<> StartWhenLoaded();

  Inject<VideoCamera> _videoCamera;
  Inject<Container> _sceneContainer;
  Inject<IntroCinematicView> _view;
  Inject<ISignalSender> _signalSender;
  std::shared_ptr<IntroCinematicPresenter> _presenter;
};

/// Lets the application's connection dialogs open over the film.
class IntroCinematicUIMapper final : public Object, public IInitializable {
 public:
  void Initialize() override;

 private:
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
  Inject<CV::Framework::UI::DialogViewFactory> _dialogViewFactory;
};

class IntroCinematicInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;

 private:
  Wired<IntroCinematicView> _view{this, "view"};
  Wired<Node> _videoCamera{this, "videoCamera"};
};

void RegisterIntroCinematicViews();

}  // namespace Plumtide::Scenes::FTUE::IntroCinematic
