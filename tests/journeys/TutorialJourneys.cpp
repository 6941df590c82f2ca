// The whole tutorial, by taps in the real game against the local server: a new player's way to the hub, a player who
// leaves in the middle, and a finished account on a second device.

#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "engine/connection/ProjectSignals.h"
#include "platform/json/Json.h"
#include "platform/text/Strings.h"
#include "protocol/game/UserMessages.h"
#include "server/accounts/Newcomers.h"
#include "server/clubhouse/Clubhouse.h"
#include "server/core/Secrets.h"
#include "server/core/Settings.h"
#include "server/core/Store.h"
#include "server/economy/Wallet.h"
#include "support/journey/TutorialRounds.h"
#include "support/journey/TutorialStages.h"
#include "support/journey/TutorialTaps.h"
#include "support/journey/WithFaults.h"
#include "support/server/TutorialAccounts.h"
#include "tutorial/IFtueService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Scenes::Clubhouse::ClubhouseHudPresenter;
using Scenes::Generic::TopBarCurrencyType;

constexpr const char* Email = "coral@example.com";
constexpr const char* Password = "tide+pools";

class Tutorial : public TutorialJourney {
 protected:
  Tutorial() { server->Get<Server::Settings>().SkipTutorial = false; }

  static bool IsUnfinished() { return Get<Services::FTUE::IFtueService>().HasUnfinishedFtue(); }
  /// How often the game has gone into the tutorial's state so far.
  static int TimesInTheTutorial() { return CountLogged("-> FTUE via"); }

  /// Notes how often each stage has started so far, for the next launch to play on from.
  void Mark() {
    for (const std::string& stage : TutorialStages()) _marked[stage] = Starts(stage);
    _marked["Completed"] = Starts("Completed");
  }
  static int Starts(const std::string& stage) { return CountLogged("Current state " + stage); }

  bool HasStartedSinceTheMark(const std::string& stage) { return Starts(stage) > _marked[stage]; }
  static std::string NextOf(const std::string& stage) {
    const auto place = std::ranges::find(TutorialStages(), stage);
    return place + 1 == TutorialStages().end() ? "Completed" : *(place + 1);
  }

  /// Plays a stage by taps, as its script asks, until the game has claimed it and gone on to the next, since the mark.
  void Play(const std::string& stage) {
    const std::string next = NextOf(stage);
    ASSERT_TRUE(StepUntil([&] { return HasStartedSinceTheMark(stage); }, 30s)) << stage;
    TapThrough(stage);
    ASSERT_TRUE(StepUntil([&] { return HasStartedSinceTheMark(next); }, 60s)) << stage;
    EXPECT_TRUE(Account().ClaimedTutorialSteps.contains(stage)) << stage;
  }

  /// What the stage's script asks for, from its start until it is claimed.
  void TapThrough(const std::string& stage) {
    if (stage == "IntroScene") SkipTheFilm(player, [&] { return Account().ClaimedTutorialSteps.contains(stage); });
    if (stage == "EstablishingScene") {
      for (int story = 0; story < 3; ++story) ReadStory(player);
    }
    if (stage == "FirstCoreGame") {
      _rounds.PlayTheFirstRound();
      ContinueFromTheResults(player);
    }
    if (stage == "SectionUnlocking") FixUpTheBingoHall(player);
    if (stage == "SecondGame") {
      _rounds.PlayTheSecondRound();
      ContinueFromTheResults(player);
    }
    if (stage == "CardSelection") PlayCardSelection();
    if (stage == "Catalog") PlayCatalog();
    if (stage == "Missions") PlayMissions();
    if (stage == "NameSelection") PlayNameSelection(name);
  }

  /// The hub of an account that has finished the tutorial: no stage, the top bar with what the server holds.
  void ExpectTheHubOfAFinishedAccount() {
    WaitForState(AppState::Clubhouse, 40s);
    WaitUntilOnline();
    player.WaitUntilGone("sceneCover");
    player.WaitFor("clubhouseHud/play");
    EXPECT_FALSE(IsUnfinished());
    EXPECT_EQ(Json::Parse(Account().UserConfigs.at("FtueSaveData"))["FtueStage"].AsInteger(), 8);
    auto& topBar = *Get<ClubhouseHudPresenter>().TopBarPresenter();
    ASSERT_TRUE(StepUntil([&] { return !topBar.IsManual() && !topBar.IsAnimating(); }, 8s));
    EXPECT_EQ(topBar.GetCurrencyCount(TopBarCurrencyType::Coins), Held("Coins"));
    EXPECT_EQ(topBar.GetCurrencyCount(TopBarCurrencyType::Diamonds), Held("Diamonds"));
  }

  /// The game's announcement for a new device comes soon after the hub: closed, the map is the player's.
  void CloseTheAnnouncement() {
    if (!StepUntil([&] { return player.Sees("gameAnnouncement"); }, 6s)) return;
    player.WaitUntilGone("itemProgressToast", 10s);
    player.Tap("gameAnnouncement/close");
    player.WaitUntilGone("gameAnnouncement");
    StepFor(1s);
  }

  /// Gives the guest a password, as if the player had registered, so that another device can sign in with it.
  void Register(int userId) {
    server->Change(userId, [](Server::Account& account) {
      account.Email = Email;
      Server::Secrets::SetPassword(account.Secrets, Password);
      account.IsGuest = false;
    });
  }

  void SignInOnTheLoginScreen() {
    Send<Scenes::Project::LogoutSignal>();
    WaitForState(AppState::Login, 40s);
    player.WaitFor("loginMain");
    StepFor(500ms);
    player.Tap("loginMain/signIn");
    player.WaitFor("loginCV");
    player.Type("loginCV/email", Email);
    player.Type("loginCV/password", Password);
    player.Tap("loginCV/signIn");
  }

  /// What the player signs the welcome letter with; a name is taken once.
  std::string name = "Coral";

 private:
  std::map<std::string, int> _marked;
  const TutorialRounds _rounds{player};
};

TEST_F(Tutorial, ANewPlayerPlaysItToTheHubOfAFinishedAccountWithAllThatItPaid) {
  const Server::Amounts start = server->Get<Server::World>().Start.Balances;
  Mark();
  Launch();
  ASSERT_TRUE(StepUntil([&] { return UserId() != 0 && server->Get<Server::Store>().Find(UserId()) != nullptr; }, 30s));
  for (const std::string& stage : TutorialStages()) Play(stage);
  // The hub opens the second round's vault, if the catalog's stage has not.
  ASSERT_TRUE(StepUntil([&] { return Held("Diamonds") == start.at("Diamonds") + 5; }, 30s));
  ExpectTheHubOfAFinishedAccount();
  EXPECT_TRUE(WasLogged("Current state Completed"));
  CloseTheAnnouncement();
  player.Screenshot("tutorial-hub-after");

  // Each round's step was claimed twice and paid once: the first round's 1000 coins, the second's 2550 and its vault
  // of 500 coins and 5 diamonds.
  EXPECT_EQ(Account().ClaimedTutorialSteps.size(), TutorialStages().size());
  // The section unlocking built the hall (-500), the catalog's stage bought the table set (-700 and the 2 logs), and
  // its mission was collected (+250).
  EXPECT_TRUE(Account().Sections.contains(9));
  ExpectTheTableSetInTheHall();
  EXPECT_EQ(Held("Coins"), start.at("Coins") + 1000 + 2550 + 500 - 500 - 700 + 250);
  EXPECT_EQ(Held("WoodenLog"), 0);
}

// Each stage in turn: a player who has played up to it leaves the game there, before the stage is claimed, and starts
// again on the same device.
// One case for each stage, so that each plays on from there to the end within a test's time.
class TutorialResumed : public Tutorial, public testing::WithParamInterface<std::string> {};

TEST_P(TutorialResumed, APlayerWhoLeavesAtTheStageResumesThereAndIsPaidOnce) {
  const Server::Amounts start = server->Get<Server::World>().Start.Balances;
  const std::string& stage = GetParam();
  name = "Coral" + std::to_string(std::ranges::find(TutorialStages(), stage) - TutorialStages().begin());
  server->Get<Server::Settings>().TutorialStage = stage;
  const int before = Starts(stage);

  // In the middle of the stage's play.
  Launch();
  ASSERT_TRUE(StepUntil([&] { return Starts(stage) == before + 1; }, 30s));
  StepFor(2s);
  Quit();

  // It starts again at the stage that it left.
  Mark();
  Launch();
  for (auto next = std::ranges::find(TutorialStages(), stage); next != TutorialStages().end(); ++next) Play(*next);
  ASSERT_TRUE(StepUntil([&] { return Held("Diamonds") == start.at("Diamonds") + 5; }, 40s));
  ExpectTheHubOfAFinishedAccount();
  EXPECT_TRUE(Account().Sections.contains(9));
  ExpectTheTableSetInTheHall();
  // The mission's reward is collected in the missions' stage; an account placed after it has left it uncollected.
  const auto& stages = TutorialStages();
  const bool collectsTheMission =
      std::ranges::find(stages, stage) <= std::ranges::find(stages, std::string("Missions"));
  EXPECT_EQ(Held("Coins"), start.at("Coins") + 1000 + 2550 + 500 - 500 - 700 + (collectsTheMission ? 250 : 0));
  EXPECT_EQ(Held("WoodenLog"), 0);
  Quit();
  server->Get<Server::Settings>().TutorialStage.clear();
}

INSTANTIATE_TEST_SUITE_P(Journeys, TutorialResumed, testing::ValuesIn(TutorialStages()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(Tutorial, AFinishedAccountSeesNoStageAgainAfterAReconnectAndOnASecondDevice) {
  Mark();
  Launch();
  for (const std::string& stage : TutorialStages()) Play(stage);
  ExpectTheHubOfAFinishedAccount();
  const int account = UserId();
  const int entered = TimesInTheTutorial();
  EXPECT_GE(entered, 1);

  Send<Scenes::Project::ReconnectSignal>();
  WaitForState(AppState::Splash);
  ExpectTheHubOfAFinishedAccount();
  Quit();
  Arrive();
  EXPECT_FALSE(IsUnfinished());
  Quit();
  Register(account);

  // The second device's own guest is one who has seen the tutorial; then the player signs in there.
  DataFolder otherDevice;
  otherDevice.Use();
  server->Get<Server::Settings>().SkipTutorial = true;
  Arrive();
  ASSERT_NE(UserId(), account);
  SignInOnTheLoginScreen();
  ExpectTheHubOfAFinishedAccount();
  EXPECT_EQ(UserId(), account);
  EXPECT_EQ(TimesInTheTutorial(), entered);
  CloseTheAnnouncement();
  player.Screenshot("tutorial-second-device");
}

// The claim of each stage, struck by each fault while the server's answer is held back: the game goes on with the
// tutorial, at the next stage or at the same one played again, and shows the server's balances.
class TutorialClaimFaults : public WithFaults<Tutorial>,
                            public testing::WithParamInterface<std::tuple<std::string, Fault>> {
 protected:
  /// Taps through what the game asks, until the tutorial goes on: with the next stage, or with this one from its
  /// start, which is played once more. Each has started so often before.
  void GoOnFrom(const std::string& stage, int stageStarts, int nextStarts) {
    const std::string next = NextOf(stage);
    const auto wentOn = [&] { return Starts(next) > nextStarts; };
    PlayOn([&] { return wentOn() || Starts(stage) > stageStarts; });
    // A stage that starts again leaves out what the server has had, and may go on by itself at once.
    if (StepUntil(wentOn, 10s)) return;
    PlayAgain(stage);
    if (!StepUntil(wentOn, 60s)) throw std::runtime_error("The stage, played again, does not lead on");
  }

  /// What a stage asks for when it starts again after its claim: the section unlocking, its hall built, points at
  /// Play alone; the others ask for all they asked before.
  void PlayAgain(const std::string& stage) {
    if (stage != "SectionUnlocking") return TapThrough(stage);
    player.WaitFor("handPointer", 10s);
    player.Tap("clubhouseHud/play");
  }

  const std::string stage = std::get<0>(GetParam());
  const Fault fault = std::get<1>(GetParam());
};

TEST_P(TutorialClaimFaults, LeaveThePlayerInTheTutorialWithTheServersBalances) {
  SCOPED_TRACE(fmt::format("{} in the claim of {}, PLUMTIDE_SEED={}", NameOf(fault), stage, seed));
  name = "Coral" + std::to_string(std::ranges::find(TutorialStages(), stage) - TutorialStages().begin());
  server->Get<Server::Settings>().TutorialStage = stage;
  try {
    Mark();
    Launch();
    if (!StepUntil([&] { return HasStartedSinceTheMark(stage); }, 30s)) throw std::runtime_error("No stage starts");
    const int nextStarts = Starts(NextOf(stage));
    // A round's stage is claimed at the round's end, and again after its results: the first answer is held.
    HoldTheAnswer(Nio::PlumtideProtocol::S_CLAIM_TUTORIAL_REWARD);
    TapThrough(stage);
    if (!StepUntil([&] { return Account().ClaimedTutorialSteps.contains(stage); }, 30s)) {
      throw std::runtime_error("The stage is never claimed");
    }
    const int stageStarts = Starts(stage);
    Inflict(fault);
    GoOnFrom(stage, stageStarts, nextStarts);
    ExpectTheServersBalances();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  }
  if (HasFailure()) player.Screenshot(fmt::format("tutorial-fault-{}-{}", stage, static_cast<int>(fault)));
  server->Get<Server::Settings>().TutorialStage.clear();
}

INSTANTIATE_TEST_SUITE_P(Journeys, TutorialClaimFaults,
                         testing::Combine(testing::ValuesIn(TutorialStages()),
                                          testing::Values(Fault::DroppedSocket, Fault::StalledReply,
                                                          Fault::KilledServer)),
                         [](const testing::TestParamInfo<std::tuple<std::string, Fault>>& info) {
                           return fmt::format("{}In{}", CaseNameOf(std::get<1>(info.param)), std::get<0>(info.param));
                         });

}  // namespace
}  // namespace Testing
