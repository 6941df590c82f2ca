#pragma once

// The table from each stage to its scene and its script is in FtueManager.cpp (`FillStageTable`). A stage's script is
// added there in one line, as in
//
//   {EstablishingScene, InClubhouse(StageScript<EstablishingScenePresenter>())},
//   {FirstCoreGame, InGameScene({this, &BindFirstGameServices}, StageScript<CoreGameFirstFtuePresenter>())},

#include <map>
#include <memory>
#include <optional>
#include <tuple>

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

namespace Plumtide::Services::FTUE {

using CV::Framework::Clearable::IClearable;
using Scenes::FTUE::IFtueFactory;

/// Plays the stored stage of the tutorial in its scene with its script, and the next one once the server has taken
/// the claim of the stage that its script has reported done.
class FtueManager : public Object, public IFtueManager, public IClearable {
 public:
  DESCRIBE_BASES(FtueManager, IFtueManager, IClearable)

  void StartFtueOnCurrentState() override;
  /// Counts once for each stage that has been started: a second report of the same stage is dropped.
  void NotifyCurrentStageCompleted() override;
  void LoadResultScreen(FtueStage ftueStage) override;
  /// Also forgets a claim that waits for its answer: a player who has left plays no further stage.
  void Clear() override;

 protected:
  using Installer = Callback<void(Container&)>;
  /// The installer of the results of a scripted round, made from the round's scene: its round and result services and
  /// its configuration go along.
  using RoundCarrier = Callback<Installer(Container& roundScene)>;

  /// Fills the table from each stage to how it starts.
  virtual void FillStageTable();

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

  /// Makes the script of a round's results in the container, once its view is there. It is not the running one: the
  /// round's script stays that until the next stage starts.
  template <class TPresenter>
  Installer ResultScreenScript(Callback<void(typename TPresenter::ModelType&)> setUpModel = {}) {
    return {this, [this, setUpModel](Container& container) { CreateResultScript<TPresenter>(&container, setUpModel); }};
  }

  /// Takes the round scene's own instances of the services along into the results' scene.
  template <class... TServices>
  RoundCarrier CarriedServices() {
    return {this, [this](Container& roundScene) -> Installer {
              auto instances = std::make_tuple(roundScene.Resolve<TServices>()...);
              return {this, [instances](Container& results) {
                        std::apply([&](const auto&... instance) { (results.BindInstance(instance).NonLazy(), ...); },
                                   instances);
                      }};
            }};
  }

  template <class TPresenter>
  Task<> CreateScript(Ref<Container> container, Callback<void(typename TPresenter::ModelType&)> setUpModel) {
    const auto view = co_await _ftueFactory->CreateFtueObjectForStage<typename TPresenter::ViewType>();
    if (const auto presenter = StartScript<TPresenter>(view, container, setUpModel)) _currentPresenter = presenter;
  }

  template <class TPresenter>
  Task<> CreateResultScript(Ref<Container> container, Callback<void(typename TPresenter::ModelType&)> setUpModel) {
    const auto view = co_await _ftueFactory->CreateResultScreenFtueObject<typename TPresenter::ViewType>();
    // The results' scene holds it, and ends it when it is unloaded.
    if (const auto presenter = StartScript<TPresenter>(view, container, setUpModel)) container->BindInstance(presenter);
  }

  template <class TPresenter>
  static std::shared_ptr<TPresenter> StartScript(Ref<typename TPresenter::ViewType> view, Ref<Container> container,
                                                 const Callback<void(typename TPresenter::ModelType&)>& setUpModel) {
    if (!view || !container) return nullptr;
    auto model = std::make_shared<typename TPresenter::ModelType>();
    setUpModel(*model);
    auto presenter = container->Create<TPresenter>(view, model);
    presenter->StartSequence();
    return presenter;
  }

  std::map<FtueStage, Action> _stageToActionMap;
  std::map<FtueStage, RoundCarrier> _roundToResultsMap;
  /// Makes the script of a round's results, for the round's stage.
  Callback<Installer(FtueStage)> _resultScreenScript;

 private:
  void OnCreated() override { FillStageTable(); }
  Installer RememberContainer();
  static Installer Both(Installer first, Installer second);
  void ShowBlocker(bool shown);
  void DisposeRunningScript();
  static Task<> ClaimAndGoOn(Lifetime claiming, FtueManager* manager);
  bool IsClubhouseActive() const;

  Inject<IFtueFactory> _ftueFactory;
  Inject<IFtueService> _ftueService;
  Inject<Engine::IPTDSceneNamesConfig> _sceneNames;
  Inject<Engine::IPTDSceneLoader> _sceneLoader;
  Inject<ISignalSender> _signalSender;

  std::shared_ptr<IDisposable> _currentPresenter;
  /// The clubhouse's container, from the stage that loaded it last.
  Ref<Container> _diContainer;
  /// The stage that runs and has not been reported done yet.
  std::optional<FtueStage> _awaitedReport;
  /// The claim of the stage that has been reported, which a log-out ends.
  Scope _claiming{this};
};

/// Binds the tutorial's manager and its factory.
void InstallFtueManager(Container& container);

}  // namespace Plumtide::Services::FTUE
