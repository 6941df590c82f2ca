/*
 * Plays the intro film and reports its stage complete once, whether the film ends, fails or is
 * skipped. The installer binds the view and the bootstrap; the bootstrap makes the presenter,
 * injects it, and starts its sequence once the presenter says its assets are loaded. From then on
 * events drive the stage: the view turns player callbacks into VideoEnded and pairs of clicks into
 * a double click, and the presenter leads both to CompleteStage. That step sends the end event and
 * then notifies the stage manager.
 */
#include "tutorial/stages/IntroCinematic.h"

#include "accounts/login/LoginFlowSignals.h"
#include "engine/audiosignals/IMusicManager.h"
#include "engine/scenes/SceneComposition.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "platform/scene/ViewTypes.h"
#include "platform/tasks/Waits.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "tutorial/FtueSceneSignals.h"
#include "tutorial/IFtueManager.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogInstaller.h"

namespace Plumtide::Scenes::FTUE::IntroCinematic {

using Engine::Tracking::Domain::FtueEventCategoryTypes;
using Engine::Tracking::Domain::FtueEventStepTypes;

void IntroCinematicView::Awake() {
  _background->Clicked.Subscribe(this, &IntroCinematicView::OnBackgroundClicked);
  // Windows also close on frames without a click, so a lone click is forgotten when its window
  // runs out.
  EachFrame(Phase::Update, {this, &IntroCinematicView::CloseDueWindow});
  _windowStart = Time::Now();
}

void IntroCinematicView::OnEnable() {
  // If OnEnable runs again, the flag keeps the player's events from being subscribed twice, which
  // would raise VideoEnded twice for one ending.
  if (std::exchange(_isListeningToVideo, true)) return;
  _videoPlayer->LoopPointReached.Subscribe(_videoEvents, [this] { VideoEnded.Raise(); });
  _videoPlayer->ErrorReceived.Subscribe(_videoEvents, [this](const std::string& message) { OnVideoError(message); });
}

void IntroCinematicView::OnDispose() { _videoEvents.Renew(); }

// The windows follow one another from the start; two clicks in two of them are no double tap.
void IntroCinematicView::OnBackgroundClicked() {
  // A click may arrive before this frame's update, so a window that has run out is closed first.
  // With a window opened at 0 s, clicks at 0.1 s and 0.4 s raise a double click and open a new
  // window at 0.4 s. In the same window, clicks at 0.4 s and 0.6 s do not: it closes at about 0.5
  // s, and the second click counts as one again.
  CloseDueWindow();
  if (++_clicksInWindow < 2) return;
  _clicksInWindow = 0;
  _windowStart = Time::Now();
  _doubleClicked.Raise();
}

void IntroCinematicView::CloseDueWindow() {
  if (Time::Now() - _windowStart < DoubleClickWindow) return;
  _clicksInWindow = 0;
  _windowStart = Time::Now();
}

void IntroCinematicView::OnVideoError(const std::string& message) {
  CVLog::Log(PTDLogType::FTUE, "Intro cinematic error: " + message);
  // An error counts as the end, so a film that cannot play does not hold the player in this stage.
  VideoEnded.Raise();
}

IntroCinematicPresenter::IntroCinematicPresenter(Ref<IntroCinematicView> view,
                                                 std::shared_ptr<IntroCinematicModel> model, const VideoCamera& camera)
    : FtueControllerPresenter(std::move(view), std::move(model)) {
  View->SetCamera(camera);
  _doubleClickSubscription = View->ObserveDoubleClick().Subscribe(this, &IntroCinematicPresenter::OnDoubleClick);
  _videoEnded = View->VideoEnded.Subscribe(this, &IntroCinematicPresenter::OnVideoEnded);
}

void IntroCinematicPresenter::OnInjected() {
  _musicManager->StopMusic();
  // This flag releases the wait in StartWhenLoaded, so the sequence starts only after injection.
  IsAssetsLoaded = true;
  SignalSubscriber->Subscribe(this, &IntroCinematicPresenter::OnLostConnection);
}

std::string IntroCinematicPresenter::AnalyticsCategory() const {
  return std::string(FtueEventCategoryTypes::IntroCinematic);
}

Routine IntroCinematicPresenter::PlaySequence() {
  View->PlayVideo();
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::IntroCinematicStart));
  // The routine ends while the film is still running; the stage's end comes from the view's
  // events, not from this sequence.
  co_return;
}

void IntroCinematicPresenter::OnVideoEnded() { CompleteStage(); }

void IntroCinematicPresenter::OnDoubleClick() {
  CompleteStage();
  _doubleClickSubscription.Dispose();
}

// The film goes on behind the input blocker after a skip, and its end must not report the stage a second time: the
// manager would take that for the next stage.
void IntroCinematicPresenter::CompleteStage() {
  if (std::exchange(_hasCompleted, true)) return;
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::IntroCinematicEnd));
  _ftueManager->NotifyCurrentStageCompleted();
}

// The film is not resumed: the connection's handling leaves this scene or starts it again.
void IntroCinematicPresenter::OnLostConnection(
    const CV::Framework::Login::Login2::Signals::LostConnectionToServerSignal& /*signal*/) {
  if (View) View->PauseVideo();
}

void IntroCinematicPresenter::OnDispose() {
  _videoEnded.Dispose();
  _doubleClickSubscription.Dispose();
  SignalSubscriber->Unsubscribe(this, &IntroCinematicPresenter::OnLostConnection);
}

void IntroCinematicBootstrap::Initialize() {
  Bootstrap::Initialize();
  _presenter = Make<IntroCinematicPresenter>(Ref<IntroCinematicView>(_view.Get()),
                                             std::make_shared<IntroCinematicModel>(), *_videoCamera);
  _sceneContainer->InjectInto(*_presenter);
  StartWhenLoaded();
}

Task<> IntroCinematicBootstrap::StartWhenLoaded() {
  while (!_presenter->IsAssetsLoaded) co_await NextFrame();
  // The application hears that the scene is ready before the film starts.
  _signalSender->SendEmpty<Services::FTUE::IntroCinematicLoadedSignal>();
  _presenter->StartSequence();
}

void IntroCinematicBootstrap::Dispose() {
  // There is no presenter if Initialize has not run.
  if (_presenter) _presenter->Dispose();
}

void IntroCinematicUIMapper::Initialize() {
  _windowRegistration->Register<CV::Framework::UI::DialogController>(_dialogViewFactory.Get(),
                                                                     &CV::Framework::UI::DialogViewFactory::CreateView);
}

void IntroCinematicInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  // The townsfolk's dialogs.
  Engine::SceneComposition::Compose<IntroCinematicInstaller>(container);
  container.Bind<CV::Framework::UI::DialogViewFactory>();
  container.BindInstance(Share(_view.Get()));
  container.BindInstance(std::make_shared<VideoCamera>(VideoCamera{.Screen = _videoCamera.Get()}))
      .OnlyInto<IntroCinematicBootstrap>();
  // NonLazy creates the bootstrap and the mapper although no other binding here asks for them.
  container.Bind<IntroCinematicBootstrap>().NonLazy().ExecutionOrder(1000);
  container.Bind<IntroCinematicUIMapper>().NonLazy();
}

void RegisterIntroCinematicViews() { ViewTypes::Register<IntroCinematicInstaller, IntroCinematicView>(); }

}  // namespace Plumtide::Scenes::FTUE::IntroCinematic
