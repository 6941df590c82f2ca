/*
 * Drives the tutorial from stage to stage. StartFtueOnCurrentState runs the table's action for the
 * service's current stage, which sends a signal or installs the stage's script in the running
 * clubhouse. A report to NotifyCurrentStageCompleted claims the stage, and a successful claim
 * starts whichever stage is then current. LoadResultScreen carries a round's services into its
 * results scene. _awaitedReport guards this cycle: it is set as a stage starts and emptied by the
 * first accepted report. FillStageTable must run before a stage can start.
 */
#include "tutorial/stage/FtueManager.h"

#include "engine/core/DynamicInjection.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "engine/scenes/SceneNameConfig.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/windows/Blocker.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/core/OrderedMap.h"
#include "protocol/client/IPlumtideNetClient.h"
#include "tutorial/FtueSceneSignals.h"
#include "tutorial/rounds/FtueRoundServices.h"
#include "tutorial/stages/CardSelection/CardSelectionFtue.h"
#include "tutorial/stages/Catalog/CatalogFtue.h"
#include "tutorial/stages/EstablishingScene.h"
#include "tutorial/stages/FirstGameFtue.h"
#include "tutorial/stages/Missions/MissionsFtue.h"
#include "tutorial/stages/NameSelection/NameSelectionFtue.h"
#include "tutorial/stages/ResultScreenFtue.h"
#include "tutorial/stages/SecondGameFtue.h"
#include "tutorial/stages/SectionUnlockingFtue.h"

namespace Plumtide::Services::FTUE {

using enum FtueStage;
using CV::Framework::Core::WindowSystem::WindowLayer;
using CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory;
using Scenes::FTUE::CardSelection::UI::CardSelectionFtuePresenter;
using Scenes::FTUE::Catalog::UI::CatalogFtuePresenter;
using Scenes::FTUE::EstablishingScene::UI::EstablishingScenePresenter;
using Scenes::FTUE::Missions::UI::MissionsFtuePresenter;
using Scenes::FTUE::NameSelection::UI::NameSelectionFtuePresenter;
using Scenes::FTUE::SectionUnlocking::UI::SectionUnlockingFtuePresenter;

// Only builds the actions; none runs until StartFtueOnCurrentState picks it.
void FtueManager::FillStageTable() {
  _stageToActionMap = {
      // The film's scene makes its script itself.
      {IntroScene, LoadIntroCinematic()},
      {EstablishingScene, InClubhouse(StageScript<EstablishingScenePresenter>())},
      {FirstCoreGame, InGameScene({Lifetime::Forever(), &BindFirstGameServices},
                                  StageScript<Scenes::FTUE::CoreGameFirst::UI::CoreGameFirstFtuePresenter>())},
      {SectionUnlocking, InClubhouse(StageScript<SectionUnlockingFtuePresenter>())},
      {CardSelection,
       InLobby({Lifetime::Forever(), &BindCardSelectionServices}, StageScript<CardSelectionFtuePresenter>())},
      {SecondGame, InGameScene({Lifetime::Forever(), &BindSecondGameServices},
                               StageScript<Scenes::FTUE::CoreGameSecond::UI::CoreGameSecondFtuePresenter>())},
      {Catalog, InClubhouse(StageScript<CatalogFtuePresenter>(), true)},
      {Missions, InActiveClubhouse(StageScript<MissionsFtuePresenter>(), true)},
      {NameSelection, InActiveClubhouse(StageScript<NameSelectionFtuePresenter>())},
      {Completed, FinishFtue()},
  };
  // Each config must be the one that the stage's round was bound with above, since the results
  // scene gets a new config of this type beside the old round.
  _roundToResultsMap = {
      {FirstCoreGame, {Lifetime::Forever(), &CarryRoundToResults<FtueFirstGameConfig>}},
      {SecondGame, {Lifetime::Forever(), &CarryRoundToResults<FtueSecondGameConfig>}},
  };
  _resultScreenScript = {this, [](FtueStage stage) -> Installer {
                           return {Lifetime::Forever(), [stage](Container& results) {
                                     Scenes::FTUE::ResultScreen::UI::StartResultScreenScript(&results, stage);
                                   }};
                         }};
}

// Ends the previous stage's script before the next one starts, and lowers the blocker that
// ClaimAndGoOn has raised.
void FtueManager::StartFtueOnCurrentState() {
  DisposeRunningScript();
  ShowBlocker(false);
  const FtueStage stage = _ftueService->GetCurrentStage();
  CVLog::Log(PTDLogType::FTUE, "Current state {0}", EnumName(stage));
  const Action* start = Find(_stageToActionMap, stage);
  if (start == nullptr) {
    // Nothing follows such a stage, so its claim could never advance it either.
    CVLog::LogError(PTDLogType::FTUE, "The tutorial has no stage {0}", static_cast<int>(stage));
    return;
  }
  // Set before the action runs, because InActiveClubhouse may start the script within this very
  // call, and its report is accepted only for the awaited stage.
  _awaitedReport = stage;
  (*start)();
}

void FtueManager::NotifyCurrentStageCompleted() {
  // A script may report twice, as a double tap can end the intro twice; a second claim would skip the next stage.
  if (_awaitedReport != _ftueService->GetCurrentStage()) {
    CVLog::LogWarning(PTDLogType::FTUE, "The stage has been reported done already");
    return;
  }
  // Emptied before the claim goes out, so that a second report during the wait is turned down. It
  // stays empty until a stage is started again.
  _awaitedReport.reset();
  ClaimAndGoOn(Lifetime(_claiming), this);
}

Task<> FtueManager::ClaimAndGoOn(Lifetime /*claiming*/, FtueManager* manager) {
  // Stays up while the claim is under way; on success StartFtueOnCurrentState takes it down.
  manager->ShowBlocker(true);
  if (co_await manager->_ftueService->NotifyCurrentFtueStageCompleted()) co_return manager->StartFtueOnCurrentState();
  // The connection is dropped, with the blocker up: after the reconnection the stage is played again.
  manager->_signalSender->SendEmpty<PlatformClient::StopFastReconnectSignal>();
}

void FtueManager::LoadResultScreen(FtueStage ftueStage) {
  Container* roundScene = Engine::Core::DynamicInjection::GetSceneContainer();
  const RoundCarrier* carrier = Find(_roundToResultsMap, ftueStage);
  if (roundScene == nullptr || carrier == nullptr || !_resultScreenScript) {
    // A stage that is no scripted round has no results to carry: it is done at its end.
    NotifyCurrentStageCompleted();
    return;
  }
  auto signal = _signalSender->GetSignal<LoadFTUEResultSceneSignal>();
  // The carrier resolves the round's services right here, while the round's scene is still the
  // current one. The installer it returns runs later, on the results scene's container, ahead of
  // the results script.
  signal->ExtraBindings = Both((*carrier)(*roundScene), _resultScreenScript(ftueStage));
  _signalSender->Send(std::move(signal));
}

// Lets go of the stage in play. A report that still comes in afterwards is turned down, as no
// stage is awaited.
void FtueManager::Clear() {
  _claiming.Renew();
  _awaitedReport.reset();
  DisposeRunningScript();
}

void FtueManager::DisposeRunningScript() {
  // The member is emptied before Dispose runs, so a call that comes back here from Dispose finds
  // nothing to dispose twice.
  if (const auto running = std::exchange(_currentPresenter, nullptr)) running->Dispose();
}

Action FtueManager::LoadIntroCinematic() {
  return {this, [this] { _signalSender->SendEmpty<LoadIntroCinematicSignal>(); }};
}

Action FtueManager::InClubhouse(Installer script, bool remembersContainer) {
  return {this, [this, script, remembersContainer] {
            auto signal = _signalSender->GetSignal<LoadFTUEClubhouseSignal>();
            // The container is remembered before the script starts. The catalog stage stores its
            // clubhouse this way, so that the missions can go on in it without loading the scene
            // anew.
            signal->ExtraBindings = remembersContainer ? Both(RememberContainer(), script) : script;
            _signalSender->Send(std::move(signal));
          }};
}

// Goes on in the clubhouse if it is the current scene and otherwise loads it as InClubhouse does.
// In the first case the script runs at once and no signal is sent.
Action FtueManager::InActiveClubhouse(Installer script, bool remembersContainer) {
  const Action load = InClubhouse(script, remembersContainer);
  return {this, [this, script, load] {
            if (!IsClubhouseActive()) return load();
            // With no container remembered, the current scene's own is used.
            Container* clubhouse =
                _diContainer ? _diContainer.Get() : Engine::Core::DynamicInjection::GetSceneContainer();
            script(*clubhouse);
          }};
}

Action FtueManager::InGameScene(Installer services, Installer script) {
  return {this, [this, services, script] {
            auto signal = _signalSender->GetSignal<LoadFTUEGameSceneSignal>();
            signal->ExtraBindings = Both(services, script);
            _signalSender->Send(std::move(signal));
          }};
}

Action FtueManager::InLobby(Installer services, Installer script) {
  return {this, [this, services, script] {
            auto signal = _signalSender->GetSignal<LoadFTUELobbySceneSignal>();
            signal->ExtraBindings = Both(services, script);
            _signalSender->Send(std::move(signal));
          }};
}

Action FtueManager::FinishFtue() {
  return {this, [this] { _signalSender->SendEmpty<FinishFtueSignal>(); }};
}

Action FtueManager::ClaimWithoutScript() {
  return {this, [this] {
            CVLog::LogWarning(PTDLogType::FTUE, "The stage {0} has no script yet: it is claimed as it is",
                              EnumName(_ftueService->GetCurrentStage()));
            NotifyCurrentStageCompleted();
          }};
}

FtueManager::Installer FtueManager::RememberContainer() {
  return {this, [this](Container& container) { _diContainer = &container; }};
}

// The order matters to the callers: services must be bound before the script that follows them is
// installed in the same container. The installers are captured by copy, as the result runs after
// this method has returned.
FtueManager::Installer FtueManager::Both(Installer first, Installer second) {
  return {Lifetime::Forever(), [first, second](Container& container) {
            first(container);
            second(container);
          }};
}

// Does nothing where the scene offers no window manager factory or the factory has no blocker, so
// a stage can start there all the same.
void FtueManager::ShowBlocker(bool shown) {
  const auto factory = Engine::Core::DynamicInjection::TryResolve<IWindowManagerFactory>();
  if (!factory) return;
  if (const auto blocker = factory->GetBackgroundBlocker()) blocker->SetActive(shown, WindowLayer::Dialog);
}

bool FtueManager::IsClubhouseActive() const {
  return _sceneLoader->CurrentSceneName() == _sceneNames->ClubhouseSceneName();
}

void InstallFtueManager(Container& container) { container.Bind<FtueManager>(); }

}  // namespace Plumtide::Services::FTUE
