// The tutorial's two rounds, played by taps by a new player against the local server, with Devade's coaching.

#include "game/lobby/ui/CardSelection.h"
#include "game/lobby/ui/CardSelectionViews.h"
#include "game/results/ResultsSignals.h"
#include "game/round/domain/GameServiceModel.h"
#include "server/core/Account.h"
#include "server/core/Settings.h"
#include "support/journey/Journey.h"
#include "support/journey/TutorialRounds.h"
#include "support/journey/TutorialStages.h"
#include "support/journey/TutorialTaps.h"
#include "tutorial/rounds/FtueGameConfig.h"
#include "tutorial/rounds/FtueLobbyService.h"

namespace Testing {
namespace {

struct TutorialRoundsJourney : TutorialJourney {
  TutorialRoundsJourney() { server->Get<Plumtide::Server::Settings>().SkipTutorial = false; }

  bool HasClaimed(const std::string& stage) const {
    return server.AccountOf(UserId()).ClaimedTutorialSteps.contains(stage);
  }
};

TEST_F(TutorialRoundsJourney, ANewPlayerIsCoachedThroughTheFirstRoundAndPlaysTheSecondAgainstTheBots) {
  shots = "tutorial-rounds";
  const TutorialRounds rounds(player, true);
  Launch();
  const Scope playing;
  int resultsShown = 0;
  Get<CV::Framework::Core::Signals::ISignalSubscriber>().Subscribe(
      playing, [&resultsShown](const Plumtide::Scenes::Results::ResultScreenShownSignal&) { ++resultsShown; });
  PassTheOpening(player);
  rounds.PlayTheFirstRound();
  ASSERT_TRUE(StepUntil([&] { return HasClaimed("FirstCoreGame"); }, 30s));
  ContinueFromTheResults(player);
  // A round of the tutorial is no round that counts: nobody hears how it was placed.
  EXPECT_EQ(resultsShown, 0);
  FixUpTheBingoHall(player);
  PlayCardSelection();
  rounds.PlayTheSecondRound();
  ASSERT_TRUE(StepUntil([&] { return HasClaimed("SecondGame"); }, 30s));
}

// The second round keeps its own pace, so its timers are still running when its scene goes.
TEST_F(TutorialRoundsJourney, APlayerWhoLogsOutInTheMiddleOfARoundLeavesNoBallsNorClaimsBehind) {
  const TutorialRounds rounds(player);
  Launch();
  PassTheOpening(player);
  rounds.PlayTheFirstRound();
  ContinueFromTheResults(player);
  FixUpTheBingoHall(player);
  PlayCardSelection();
  rounds.StartTheSecondRound();
  // A guest leaves by the round's menu, past the warning that the account goes with it.
  player.Tap("gameScreen/menu");
  player.Tap("settingsMenu/logout");
  player.WaitFor("dialog");
  StepFor(400ms);
  player.Screenshot("tutorial-round-guest-logout");
  player.Tap("dialog/second");
  WaitForState(AppState::Login, 40s);
  auto& round = Get<Plumtide::Services::Game::GameServiceModel>();
  const int balls = round.DrawnBalls().Count();
  StepFor(30s);
  EXPECT_EQ(round.DrawnBalls().Count(), balls);
  EXPECT_FALSE(HasClaimed("SecondGame"));
}

// The tutorial's lobby on the lobby's own screen, in place of the live one: it asks the server for nothing.
TEST_F(Journey, TheTutorialsLobbyShowsItsModeDealsTheSecondRoundsCardsAndCountsDownToIt) {
  using Plumtide::Services::FTUE::FtueLobbyService;
  Plumtide::Scenes::Lobby::CardSelectionPanelPresenter::ForgetShownTips();
  Arrive([](Container& project) {
    project.Bind<Plumtide::Services::FTUE::FtueSecondGameConfig>();
    project.Bind<FtueLobbyService>().NonLazy();
  });
  EnterTheLobby();
  EXPECT_EQ(player.TextOf("lobby/cards/modeName"), "Devade's Bingo");
  player.Screenshot("tutorial-lobby");
  // The live lobby would tell the player to swipe by now; this one's carousel stands still.
  EXPECT_FALSE(
      StepUntil([&] { return player.TextOf("lobby").find("Swipe to pick more cards") != std::string::npos; }, 4s));

  const auto& before = server.AccountOf(UserId()).Balances;
  player.Tap("lobby/buy");
  StepFor(4.5s);
  EXPECT_EQ(player.Find("lobby/boughtCards")->GetComponentsInChildren<Plumtide::Scenes::Lobby::CardComponent>().size(),
            2u);
  player.Tap("lobby/roll");
  StepFor(2s);
  EXPECT_EQ(server.AccountOf(UserId()).Balances, before) << "nothing is paid";
  player.Screenshot("tutorial-lobby-dealt");

  bool started = false;
  auto& lobby = Get<FtueLobbyService>();
  lobby.StartFtueGame = {Lifetime::Forever(), [&] { started = true; }};
  player.Tap("lobby/play");
  player.WaitFor("lobby/countdown");
  StepFor(5s);
  player.Screenshot("tutorial-lobby-countdown");
  EXPECT_GT(*lobby.PlayerCount(), 3);
  ASSERT_TRUE(StepUntil([&] { return started; }, 6s));
  EXPECT_EQ(*lobby.PlayerCount(), 18);
}

}  // namespace
}  // namespace Testing
