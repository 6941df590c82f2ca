// The lobby, played by taps against the local server: cards, power-ups, the party and matchmaking.

#include "clubhouse/ClubhouseSignals.h"
#include "engine/scenes/PTDSceneLoader.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Engine::PTDScene;
using Scenes::Clubhouse::EnterToLobbySignal;

/// The game's loader, with an empty scene for each that this journey does not play.
struct LobbyScenes final : Object, Engine::IPTDSceneLoader {
  DESCRIBE_BASES(LobbyScenes, IPTDSceneLoader)

  bool SceneLoading() const override { return Loader->SceneLoading(); }
  bool LoadInProgress() const override { return Loader->LoadInProgress(); }
  std::string CurrentSceneName() const override { return Loader->CurrentSceneName(); }

  Task<std::shared_ptr<PTDScene>> GetScene(std::string name, CancellationToken token, bool seamless, Installer early,
                                           Engine::ContainerMode mode, Installer late) override {
    const auto noteShown = [=, this](Container& container) {
      Shown = name;
      late(container);
    };
    const bool isReal = name == "Splash" || name == "Preloading" || name == "Clubhouse" || name == "Lobby";
    return Loader->GetScene(isReal ? name : "Empty", token, seamless, early, mode, {this, noteShown});
  }
  Task<> FinishLoad(std::shared_ptr<PTDScene> scene, bool seamless, Callback<bool()> isReady,
                    CancellationToken token) override {
    return Loader->FinishLoad(scene, seamless, isReady, token);
  }
  Task<> CancelLoad(std::shared_ptr<PTDScene> scene) override { return Loader->CancelLoad(scene); }

  Inject<Engine::PTDSceneLoader> Loader;
  std::string Shown;
};

struct Lobby : Journey {
  static void BindStandIns(Container& project) { project.Bind<LobbyScenes>(); }

  void EnterLobby() {
    Arrive(BindStandIns);
    // TODO(hub): tap Play in the clubhouse, once it has its button
    Send<EnterToLobbySignal>();
    WaitForState(AppState::Lobby, 40s);
    player.WaitFor("lobby");
    StepFor(4s);
  }
};

TEST_F(Lobby, ItShowsTheModeAndItsCards) {
  EnterLobby();
  player.Screenshot("lobby-entered");
}

TEST_F(Lobby, CardsArePaidRevealedAndFollowedByPowerUpsAndTheRound) {
  EnterLobby();
  player.Tap("lobby/buy");
  StepFor(1500ms);
  player.Screenshot("lobby-revealing");
  StepFor(3s);
  player.Screenshot("lobby-bought");
  player.Tap("lobby/roll");
  StepFor(2s);
  player.Screenshot("lobby-rolled");
  player.Tap("lobby/reRoll");
  StepFor(3s);
  player.Screenshot("lobby-rerolled");
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  StepFor(1s);
  player.Screenshot("lobby-countdown");
  WaitForState(AppState::Game, 40s);
}

}  // namespace
}  // namespace Testing
