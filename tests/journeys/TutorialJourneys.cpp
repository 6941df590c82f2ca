// The whole tutorial, by taps in the real game against the local server: a new player's way to the hub, a player who
// leaves in the middle, and a finished account on a second device.

#include <ranges>

#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "engine/connection/ProjectSignals.h"
#include "missions/ui/MissionsInstaller.h"
#include "platform/json/Json.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"
#include "protocol/game/UserMessages.h"
#include "server/accounts/Newcomers.h"
#include "server/clubhouse/Clubhouse.h"
#include "server/core/Secrets.h"
#include "server/core/Settings.h"
#include "server/core/Store.h"
#include "server/core/World.h"
#include "server/economy/Products.h"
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
using Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;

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
  void TapThrough(const std::string& stage) { TutorialJourney::TapThrough(stage, _rounds, name); }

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

  /// The server holds for the player what it holds for a new account placed at the stage: each stage before it was
  /// claimed and paid once, and built what it builds. Coins from a mission that the player collected come on top.
  void ExpectPaidAsIfPlacedAt(const std::string& stage, std::int64_t collectedCoins = 0) {
    int id = 0;
    server->Get<Server::Store>().Transact([&] {
      Server::Account& account = server->Get<Server::Newcomers>().Create();
      server->Get<Server::Newcomers>().PlaceInTutorial(account, stage);
      id = account.Id;
    });
    const Server::Account* placed = server->Get<Server::Store>().Find(id);
    ASSERT_NE(placed, nullptr);
    const Server::Account& played = Account();
    // What the tutorial builds: the bingo hall, and the table set in it.
    constexpr int Hall = 9;
    const int tableSet = server->Get<Server::World>().Item("BingoHall/c_bingo_tableset_01").Id;
    const auto tableSets = [&](const Server::Account& account) {
      return std::ranges::count(account.Items | std::views::values, tableSet);
    };
    EXPECT_EQ(played.ClaimedTutorialSteps, placed->ClaimedTutorialSteps) << "placed at " << stage;
    EXPECT_EQ(played.Sections.contains(Hall), placed->Sections.contains(Hall)) << "placed at " << stage;
    EXPECT_EQ(tableSets(played), tableSets(*placed)) << "placed at " << stage;
    for (const std::string currency : {"Coins", "Diamonds", "WoodenLog"}) {
      EXPECT_EQ(Worth(played, currency), Worth(*placed, currency) + (currency == "Coins" ? collectedCoins : 0))
          << currency << ", placed at " << stage;
    }
  }

  /// What the account holds of the currency, and what its unclaimed deliveries bring, such as a round's vault. The
  /// letters that the server writes at a sign-in are no part of the tutorial.
  std::int64_t Worth(const Server::Account& account, const std::string& currency) {
    std::int64_t worth = Server::Wallet::Balance(account, currency);
    for (const Server::Mail& mail : account.Mails) {
      const Server::Bundle* bundle = server->Get<Server::Products>().FindBundle(mail.Bundle);
      const bool delivery = mail.Title.empty() && mail.Body.empty();
      if (delivery && !mail.Claimed && bundle != nullptr && bundle->Gives.contains(currency))
        worth += bundle->Gives.at(currency);
    }
    return worth;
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
    SignOut();
    SignInWith(Email, Password);
  }

  /// What the player signs the welcome letter with; a name is taken once.
  std::string name = "Coral";

 private:
  std::map<std::string, int> _marked;
  const TutorialRounds _rounds{player};
};

/// A new player's way through the tutorial, in legs so that each fits a test's time: from the film to the bingo hall,
/// through the second round, the catalog, and from the missions to the hub. A leg after the first starts where the
/// server places the account.
class TutorialLegs : public Tutorial, public testing::WithParamInterface<std::string> {
 protected:
  // Each stage is played by one leg alone.
  TutorialLegs() { shots = "tutorial-legs"; }

  static inline const std::vector<std::string> LegStarts{"IntroScene", "CardSelection", "Catalog", "Missions"};

  /// The first stage of the next leg, or "Completed".
  static std::string EndOf(const std::string& leg) {
    const auto next = std::ranges::find(LegStarts, leg) + 1;
    return next == LegStarts.end() ? "Completed" : *next;
  }
};

TEST_P(TutorialLegs, ANewPlayerPlaysItToTheHubOfAFinishedAccountWithAllThatItPaid) {
  const Server::Amounts start = server->Get<Server::World>().Start.Balances;
  const std::string& leg = GetParam();
  if (leg != "IntroScene") server->Get<Server::Settings>().TutorialStage = leg;
  Mark();
  Launch();
  ASSERT_TRUE(StepUntil([&] { return UserId() != 0 && server->Get<Server::Store>().Find(UserId()) != nullptr; }, 30s));
  for (auto stage = std::ranges::find(TutorialStages(), leg); stage != TutorialStages().end() && *stage != EndOf(leg);
       ++stage) {
    Play(*stage);
  }
  if (EndOf(leg) != "Completed") {
    // Each round's step was claimed twice and paid once.
    ExpectPaidAsIfPlacedAt(EndOf(leg));
    // The first round's 1000 coins; the section unlocking built the hall for 500.
    if (leg == "IntroScene") EXPECT_EQ(Held("Coins"), start.at("Coins") + 1000 - 500);
    server->Get<Server::Settings>().TutorialStage.clear();
    return;
  }
  // The hub opens the second round's vault, if the catalog's stage has not.
  ASSERT_TRUE(StepUntil([&] { return Held("Diamonds") == start.at("Diamonds") + 5; }, 30s));
  ExpectTheHubOfAFinishedAccount();
  EXPECT_TRUE(WasLogged("Current state Completed"));
  CloseTheAnnouncement();
  StepFor(1s);
  player.Screenshot("tutorial-hub-after");

  // With what the legs before paid and built: the first round's 1000 coins, the hall (-500), the second round's 2550
  // coins and its vault of 500 coins and 5 diamonds, the table set that the catalog's stage bought (-700 and the 2
  // logs), and the mission that was collected (+250).
  ExpectPaidAsIfPlacedAt("Completed", 250);
  EXPECT_EQ(Account().ClaimedTutorialSteps.size(), TutorialStages().size());
  EXPECT_TRUE(Account().Sections.contains(9));
  ExpectTheTableSetInTheHall();
  EXPECT_EQ(Held("Coins"), start.at("Coins") + 1000 + 2550 + 500 - 500 - 700 + 250);
  EXPECT_EQ(Held("WoodenLog"), 0);
  server->Get<Server::Settings>().TutorialStage.clear();
}

INSTANTIATE_TEST_SUITE_P(Journeys, TutorialLegs, testing::Values("IntroScene", "CardSelection", "Catalog", "Missions"),
                         [](const testing::TestParamInfo<std::string>& info) { return "From" + info.param; });

// The server has the missions switched off: a new player's tutorial passes over their stage, which is claimed with
// nothing shown, and the name selection follows in the same clubhouse, then the hub, where no missions are either.
TEST_F(Tutorial, WithTheMissionsSwitchedOffANewPlayerPassesOverTheirStageToTheHub) {
  server->Get<Server::Settings>().FeaturesOff = {"missions"};
  server->Get<Server::Settings>().TutorialStage = "Catalog";
  Scope watching;
  bool missionsShown = false;
  bool missionsBound = false;
  BeforeEachFrame().Subscribe(watching, [&] {
    const auto scene = Platform::Scene::Active();
    if (!scene || !scene->GetContainer()) return;
    missionsBound |=
        static_cast<bool>(scene->GetContainer()->TryResolve<Scenes::Generic::Missions::PTDMissionsMapper>());
    missionsShown |= player.Sees("clubhouseHud/missions") || player.Sees("missionsPopUp");
  });
  Mark();
  Launch();
  Play("Catalog");
  const int stories = CountLogged("Open window DialogPresenter");
  ASSERT_TRUE(StepUntil([&] { return HasStartedSinceTheMark("NameSelection"); }, 30s));
  EXPECT_TRUE(HasStartedSinceTheMark("Missions"));
  ExpectClaimed("Missions");
  player.WaitFor("story", 40s);
  EXPECT_EQ(CountLogged("Open window DialogPresenter"), stories + 1) << "the name selection's story comes next";
  StepFor(2s);
  player.Screenshot("tutorial-missions-off-name-story");
  Play("NameSelection");
  ExpectTheHubOfAFinishedAccount();
  CloseTheAnnouncement();
  StepFor(1s);
  player.Screenshot("tutorial-missions-off-hub");

  // Paid as a player placed at the end: the passed-over stage was claimed, and no mission was collected.
  ExpectPaidAsIfPlacedAt("Completed");
  EXPECT_FALSE(missionsShown);
  EXPECT_FALSE(missionsBound);
  EXPECT_FALSE(WasLogged("Mission ftue stage not playable")) << "a stage passed over as meant warns of nothing";
  server->Get<Server::Settings>().TutorialStage.clear();
}

// Each stage in turn: a player who has played up to it leaves the game there, before the stage is claimed, and starts
// again on the same device, where the stage plays again and is paid once.
class TutorialResumed : public Tutorial, public testing::WithParamInterface<std::string> {
 protected:
  TutorialResumed() { shots = "tutorial-resumed"; }
};

TEST_P(TutorialResumed, APlayerWhoLeavesAtTheStageResumesThereAndIsPaidOnce) {
  const std::string& stage = GetParam();
  name = "Coral" + std::to_string(std::ranges::find(TutorialStages(), stage) - TutorialStages().begin());
  server->Get<Server::Settings>().TutorialStage = stage;
  const int before = Starts(stage);

  // In the middle of the stage's play.
  Launch();
  ASSERT_TRUE(StepUntil([&] { return Starts(stage) == before + 1; }, 30s));
  StepFor(2s);
  Quit();

  // It starts again at the stage that it left, and leads on to the next.
  Mark();
  Launch();
  Play(stage);
  const std::string next = NextOf(stage);
  if (next == "Completed") ExpectTheHubOfAFinishedAccount();
  // The missions' stage collects its mission's reward.
  ExpectPaidAsIfPlacedAt(next, stage == "Missions" ? 250 : 0);
  Quit();
  server->Get<Server::Settings>().TutorialStage.clear();
}

INSTANTIATE_TEST_SUITE_P(Journeys, TutorialResumed, testing::ValuesIn(TutorialStages()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The account finishes the tutorial with its last stage, by taps; the stages before it are placed by the server.
TEST_F(Tutorial, AFinishedAccountSeesNoStageAgainAfterAReconnectAndOnASecondDevice) {
  shots = "tutorial-finished";
  server->Get<Server::Settings>().TutorialStage = TutorialStages().back();
  Mark();
  Launch();
  Play(TutorialStages().back());
  server->Get<Server::Settings>().TutorialStage.clear();
  ExpectTheHubOfAFinishedAccount();
  const int account = UserId();
  const int entered = TimesInTheTutorial();
  EXPECT_GE(entered, 1);

  Send<Scenes::Project::Signals::ReconnectSignal>();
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
  StepFor(1s);
  player.Screenshot("tutorial-second-device");
}

// The claim of each stage, struck by each fault while the game's claim or the server's answer is held back: the game
// goes on with the tutorial, at the next stage or at the same one played again, and shows the server's balances.
class TutorialClaimFaults : public WithFaults<Tutorial>,
                            public testing::WithParamInterface<std::tuple<std::string, Moment, Fault>> {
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
  const Moment moment = std::get<1>(GetParam());
  const Fault fault = std::get<2>(GetParam());
};

TEST_P(TutorialClaimFaults, LeaveThePlayerInTheTutorialWithTheServersBalances) {
  SCOPED_TRACE(fmt::format("{} {} the claim of {}, PLUMTIDE_SEED={}", NameOf(fault), NameOf(moment), stage, seed));
  name = "Coral" + std::to_string(std::ranges::find(TutorialStages(), stage) - TutorialStages().begin());
  server->Get<Server::Settings>().TutorialStage = stage;
  PlayThrough(fmt::format("tutorial-fault-{}-{}-{}", stage, static_cast<int>(moment), static_cast<int>(fault)), [&] {
    Mark();
    Launch();
    if (!StepUntil([&] { return HasStartedSinceTheMark(stage); }, 30s)) throw std::runtime_error("No stage starts");
    const int nextStarts = Starts(NextOf(stage));
    // A round's stage is claimed at the round's end, and again after its results: the first claim, or its answer,
    // is held.
    Hold(moment, Nio::PlumtideProtocol::C_CLAIM_TUTORIAL_REWARD, Nio::PlumtideProtocol::S_CLAIM_TUTORIAL_REWARD);
    claimsReachTheServer = moment == Moment::After;
    TapThrough(stage);
    WaitUntilHeld();
    claimsReachTheServer = true;
    const int stageStarts = Starts(stage);
    Inflict(fault);
    GoOnFrom(stage, stageStarts, nextStarts);
    ExpectTheServersBalances();
  });
  server->Get<Server::Settings>().TutorialStage.clear();
}

std::string TutorialClaimCaseName(const testing::TestParamInfo<std::tuple<std::string, Moment, Fault>>& info) {
  const auto& [stage, moment, fault] = info.param;
  return fmt::format("{}{}ClaimOf{}", CaseNameOf(fault), CaseNameOf(moment), stage);
}

INSTANTIATE_TEST_SUITE_P(Journeys, TutorialClaimFaults,
                         testing::Combine(testing::ValuesIn(TutorialStages()), EveryMoment(), EveryFault()),
                         TutorialClaimCaseName);

}  // namespace
}  // namespace Testing
