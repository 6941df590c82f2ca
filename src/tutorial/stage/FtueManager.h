#pragma once

// The table from each stage to its scene and its script is in FtueManager.cpp (`FillStageTable`). A stage's script is
// added there in one line, as in
//
//   {EstablishingScene, InClubhouse(StageScript<EstablishingScenePresenter>())},
//   {FirstCoreGame, InGameScene({this, &BindFirstGameServices}, StageScript<CoreGameFirstFtuePresenter>())},

#include <map>
#include <memory>
#include <optional>

#include "framework/core/clearable/IClearable.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/IFtueService.h"
#include "tutorial/stage/IFtueFactory.h"

namespace Plumtide::Engine {
class IPTDSceneLoader;
class IPTDSceneNamesConfig;
}  // namespace Plumtide::Engine

namespace Plumtide::Services::Ftue {

using Scenes::FTUE::IFtueFactory;

/// Plays the stored stage of the tutorial in its scene with its script, and the next one once the server has taken
/// the claim of the stage that its script has reported done.
class FtueManager final : public Object, public IFtueManager, public IClearable {
 public:
  DESCRIBE_BASES(FtueManager, IFtueManager, IClearable)

  void StartFtueOnCurrentState() override;
  /// Counts once for each stage that has been started: a second report of the same stage is dropped.
  void NotifyCurrentStageCompleted() override;
  void LoadResultScreen(FtueStage ftueStage) override;
  void Clear() override;

 private:
  using Installer = Callback<void(Container&)>;

  void OnCreated() override { FillStageTable(); }
  void FillStageTable();

  // How a stage starts.
  Action LoadIntroCinematic();
  Action InClubhouse(Installer script, bool remembersContainer = false);
  /// In the clubhouse that is there already, if it is, or else in a new one.
  Action InActiveClubhouse(Installer script, bool remembersContainer = false);
  Action InGameScene(Installer services, Installer script);
  Action InLobby(Installer services, Installer script);
  Action FinishFtue();
  /// For a stage whose script is not there: it is claimed at once, and the tutorial goes on.
  Action ClaimWithoutScript();

  /// Makes the stage's script in the container, once its view is there, and keeps it as the running one.
  template <class TPresenter>
  Installer StageScript(Callback<void(typename TPresenter::ModelType&)> setUpModel = {}) {
    return {this, [this, setUpModel](Container& container) { CreateScript<TPresenter>(&container, setUpModel); }};
  }

  template <class TPresenter>
  Task<> CreateScript(Ref<Container> container, Callback<void(typename TPresenter::ModelType&)> setUpModel) {
    const auto view = co_await _ftueFactory->CreateFtueObjectForStage<typename TPresenter::ViewType>();
    if (!view || !container) co_return;
    auto model = std::make_shared<typename TPresenter::ModelType>();
    setUpModel(*model);
    const auto presenter = container->Create<TPresenter>(view, model);
    presenter->StartSequence();
    _currentPresenter = presenter;
  }

  /// The installer of the results of a scripted round, made from the round's scene: its round and result services and
  /// its configuration go along.
  using RoundCarrier = Callback<Installer(Container& roundScene)>;

  Installer RememberContainer();
  static Installer Both(Installer first, Installer second);
  void ShowBlocker(bool shown);
  Task<> ClaimAndGoOn();
  bool IsClubhouseActive() const;

  Inject<IFtueFactory> _ftueFactory;
  Inject<IFtueService> _ftueService;
  Inject<Engine::IPTDSceneNamesConfig> _sceneNames;
  Inject<Engine::IPTDSceneLoader> _sceneLoader;
  Inject<ISignalSender> _signalSender;

  std::map<FtueStage, Action> _stageToActionMap;
  std::map<FtueStage, RoundCarrier> _roundToResultsMap;
  /// Makes the script of a round's results, for the round's stage.
  Callback<Installer(FtueStage)> _resultScreenScript;
  std::shared_ptr<IDisposable> _currentPresenter;
  /// The clubhouse's container, from the stage that loaded it last.
  Ref<Container> _diContainer;
  /// The stage that runs and has not been reported done yet.
  std::optional<FtueStage> _awaitedReport;
};

/// Binds the tutorial's manager and its factory.
void InstallFtueManager(Container& container);

}  // namespace Plumtide::Services::Ftue
