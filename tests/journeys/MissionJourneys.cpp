// The townspeople's daily missions, by taps on the hub's missions button, against the real server.

#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "missions/service/MissionService.h"
#include "missions/ui/MissionsInstaller.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "server/core/Account.h"
#include "server/core/Settings.h"
#include "server/economy/Wallet.h"
#include "support/journey/WithFaults.h"
#include "support/road/Road.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using Server::Account;
using Server::MissionRecord;
namespace Core = CV::Framework::Missions::Core;

// Unscoped, so that a name converts straight to the int of Held::Template and goes on into the
// server's record.
enum Template { Daubs = 1, Rounds = 3, Caller = 7, Supplies = 8, Cloth = 9 };

// The tests prepare the day on the server, act by taps on the popup, and then compare what the
// popup shows with the server's records. Where an amount matters they measure a difference from
// the balance read before the act.
struct Missions : Journey {
  // Filled in order as a braced list: {Supplies, 20, 6h} stands at 20 with a reward that waits six
  // hours, {Daubs, 0} has not begun and has no reward.
  struct Held {
    int Template = 0;
    std::int64_t Value = 0;
    /// Completed, with its reward waiting this long.
    std::optional<Seconds> RewardFor;
  };

  /// A player who has been here before, whose day holds these missions.
  void ArriveWith(std::vector<Held> missions, bool veteran = false) {
    // The first arrival gives the account whose id is read here. The player quits before the day
    // is written, so the second arrival starts from the prepared missions.
    Arrive();
    const int id = UserId();
    Quit();
    server->Change(id, [&](Account& account) {
      // Re-rolls are for players above level 2.
      if (veteran) {
        // The claimed level is raised along with the experience, so that no level-up is left to be
        // claimed on arrival.
        account.Experience = 300;
        account.LastClaimedLevel = 3;
      }
      // The missions that the account already holds have to go, since the tests count on the
      // list's places: the first one asked for is OnServer()[0]. With no missions given, the day
      // stays empty.
      account.Missions.Active.clear();
      for (const Held& held : missions) {
        MissionRecord record{.LogId = account.NextId(), .Template = held.Template, .Value = held.Value};
        // A GrantId other than 0 is what marks a mission as completed. The expiry is a point on
        // the server's clock, so 30s means half a minute from this change, and the second arrival
        // already uses up some of it.
        if (held.RewardFor) {
          record.GrantId = account.NextId();
          record.ExpiresAt = Server::Now() + held.RewardFor->count();
        }
        account.Missions.Active.push_back(record);
      }
    });
    Arrive();
    CloseTheAnnouncement();
  }

  /// Opens the popup and waits until its rows have come.
  void OpenMissions(int rows = 3) const {
    player.Tap("clubhouseHud/missions", 20s);
    player.WaitFor("missionsPopUp");
    // The count must match exactly, so a day of five missions needs OpenMissions(5). A failed
    // ASSERT leaves this helper but not the test that called it, whose next taps then fail as
    // well.
    ASSERT_TRUE(StepUntil([&] { return std::ssize(Rows()) == rows; }, 10s));
    StepFor(2s);
  }

  /// The paths of the rows, from the top.
  std::vector<std::string> Rows() const {
    // Each path is paired with its row's place among its siblings, so that sorting the pairs gives
    // the order on the screen and not that of the mission ids. With the popup closed the result is
    // empty, which is no failure here.
    std::vector<std::pair<int, std::string>> rows;
    if (const auto list = player.Find("missionsPopUp/missionList")) {
      for (const auto& child : list->Children()) {
        // The prefix leaves out the list's other children, and a row that is switched off counts
        // as gone.
        if (child->Name().starts_with("mission_") && child->IsActiveSelf())
          rows.emplace_back(child->SiblingIndex(), "missionsPopUp/" + child->Name());
      }
    }
    std::ranges::sort(rows);
    std::vector<std::string> paths;
    for (auto& [index, path] : rows) paths.push_back(std::move(path));
    return paths;
  }

  // A row is named after the LogId of its mission, which ties it to the server's record: mission
  // 42 is found at missionsPopUp/mission_42.
  static std::string RowOf(std::int64_t mission) { return fmt::format("missionsPopUp/mission_{}", mission); }

  static Core::IDailyMissionServiceModel& Model() { return Get<Core::IDailyMissionServiceModel>(); }
  static bool HasMarker() { return *Get<Scenes::Clubhouse::ClubhouseHudPresenter>().HudModel().HasNewMissions; }
  // This refers to the server's own list and does not copy it. After a claim or a re-roll the same
  // index holds another mission, so a test keeps the LogId before it acts.
  const std::vector<MissionRecord>& OnServer() const { return server.AccountOf(UserId()).Missions.Active; }
  std::int64_t Balance(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }
  // Looked up with find, so that asking about someone without a record gives 0 and adds no entry
  // to the account.
  std::int64_t Friendship(std::int64_t friendId) const {
    const auto& friendships = server.AccountOf(UserId()).Friendships;
    const auto found = friendships.find(friendId);
    return found != friendships.end() ? found->second.Experience : 0;
  }
  static std::int64_t ShownInTopBar(CurrencyType currency) {
    // Without a top bar the answer is -1, which matches no balance, so a wait for an amount goes
    // on until the bar is there.
    const auto topBar = Get<Scenes::Clubhouse::ClubhouseHudPresenter>().TopBarPresenter();
    return topBar ? topBar->GetCurrencyCount(Scenes::Generic::UI::TopBar::Domain::ToTopBarCurrency(currency)) : -1;
  }
  // Compares which missions are shown, not their order: both lists are sorted as text first. A
  // test that cares for the places compares Rows() itself.
  bool RowsAre(const std::vector<std::int64_t>& missions) const {
    std::vector<std::string> expected;
    for (const std::int64_t mission : missions) expected.push_back(RowOf(mission));
    std::vector<std::string> shown = Rows();
    std::ranges::sort(expected);
    std::ranges::sort(shown);
    return shown == expected;
  }
  // A copy, unlike OnServer(), so it can be kept as a snapshot and compared with the list after a
  // change.
  std::vector<std::int64_t> IdsOnServer() const {
    std::vector<std::int64_t> ids;
    for (const MissionRecord& mission : OnServer()) ids.push_back(mission.LogId);
    return ids;
  }
};

TEST_F(Missions, TheHubsButtonOpensTheDaysMissionsWithTheirGivers) {
  Arrive();
  CloseTheAnnouncement();
  ASSERT_TRUE(player.WaitFor("clubhouseHud/missions"));
  // The marker is read before the popup opens, because opening it counts as having seen the
  // missions, and with no reward waiting that puts the marker out.
  EXPECT_TRUE(HasMarker());
  OpenMissions();
  player.Screenshot("missions_popup");
  for (const std::string& row : Rows()) {
    EXPECT_TRUE(player.Sees(row + "/giver")) << row;
    EXPECT_FALSE(player.TextOf(row + "/timeLeft").empty()) << row;
    // Any digit will do: the objective must have its amount filled in, whatever the mission drawn
    // and its wording.
    EXPECT_NE(player.TextOf(row + "/objective").find_first_of("0123456789"), std::string::npos) << row;
  }
  EXPECT_FALSE(player.TextOf("missionsPopUp/missionsTimeLeft").empty());
  player.Tap("missionsPopUp/close");
  player.WaitUntilGone("missionsPopUp");
  // Seen, and nothing to collect.
  EXPECT_FALSE(HasMarker());
}

// A day without missions is done; a day whose missions never came is not.
TEST_F(Missions, AListThatNeverCameIsNotADayThatIsDone) {
  ArriveWith({});
  player.Tap("clubhouseHud/missions", 20s);
  ASSERT_TRUE(player.WaitFor("missionsPopUp/noMissions/title"));
  StepFor(1s);
  // Both halves of the test wait for the same title node, so its text is what tells a finished day
  // from a missing list.
  EXPECT_EQ(player.TextOf("missionsPopUp/noMissions/title"), "All done for today!");
  player.Tap("missionsPopUp/close");
  player.WaitUntilGone("missionsPopUp");

  Quit();
  // Set between the two sessions, so that the new session's list is the one lost. The account's
  // day is still empty, and the two arrivals differ in nothing but this message.
  server.Faults().Drop(Nio::Protocol::S_MISSIONS);
  Arrive();
  CloseTheAnnouncement();
  player.Tap("clubhouseHud/missions", 20s);
  ASSERT_TRUE(player.WaitFor("missionsPopUp/noMissions/title"));
  StepFor(1s);
  EXPECT_EQ(player.TextOf("missionsPopUp/noMissions/title"), "Something went wrong. Please try again.");
  EXPECT_FALSE(player.Sees("missionsPopUp/noMissions/text"));
  EXPECT_TRUE(WasLogged("The missions have not come from the server"));
  player.Screenshot("missions_never_came");
}

TEST_F(Missions, SwitchedOffOnTheServerTheyAreNowhereFromTheHubThroughARoundAndItsResultsBackHome) {
  server->Get<Server::Settings>().FeaturesOff = {"missions"};
  Scope watching;
  std::set<AppState> scenes;
  std::set<AppState> withMissions;
  // Subscribed before the arrival, so that scenes which pass quickly are watched too. Every frame
  // notes the state and whether the active scene's container can resolve the missions' mapper.
  BeforeEachFrame().Subscribe(watching, [&] {
    const auto scene = Platform::Scene::Active();
    // Between scenes there may be none active, or one without a container yet; such frames are
    // passed over.
    if (!scene || !scene->GetContainer()) return;
    scenes.insert(State());
    if (scene->GetContainer()->TryResolve<Scenes::Generic::Missions::PTDMissionsMapper>()) {
      withMissions.insert(State());
    }
  });
  Arrive();
  CloseTheAnnouncement();
  player.WaitFor("clubhouseHud/play");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("clubhouseHud/missions"));
  player.Screenshot("missions_off_hub");

  Road road;
  road.PlayRound();
  WaitForState(AppState::Clubhouse, 60s);
  player.WaitFor("clubhouseHud/play");
  EXPECT_FALSE(player.Sees("clubhouseHud/missions"));
  // Without this check the empty set below would prove nothing, as it would also be empty if the
  // watcher had never seen these scenes.
  for (const AppState state : {AppState::Clubhouse, AppState::Lobby, AppState::Game, AppState::ResultScreen}) {
    EXPECT_TRUE(scenes.contains(state)) << EnumName(state);
  }
  EXPECT_THAT(withMissions, testing::IsEmpty());
}

TEST_F(Missions, ACompletedMissionPaysItsRewardAndFriendshipAndANewOneTakesItsPlace) {
  ArriveWith({{Supplies, 20, 6h}, {Daubs, 0}, {Rounds, 0}});
  EXPECT_TRUE(HasMarker());
  const auto coins = Balance("Coins");
  const auto friendship = Friendship(1'000'669);
  // Kept now, because the claim puts another mission into this place of the list.
  const std::int64_t completed = OnServer()[0].LogId;
  OpenMissions();
  EXPECT_EQ(Rows().front(), RowOf(completed));
  player.Screenshot("missions_completed");
  player.Tap(RowOf(completed) + "/collect");

  ASSERT_TRUE(StepUntil([&] { return Balance("Coins") == coins + 350; }, 10s));
  // Read once the coins have come, with no wait of its own, so the server must have booked the
  // friendship by the time it books the coins.
  EXPECT_EQ(Friendship(1'000'669), friendship + 12);
  StepFor(1s);
  player.Screenshot("missions_collecting");
  // The coins fly into the top bar, and the row makes way for the next mission.
  ASSERT_TRUE(StepUntil([&] { return ShownInTopBar(CurrencyType::Coins) == coins + 350; }, 10s));
  ASSERT_TRUE(StepUntil([&] { return RowsAre(IdsOnServer()); }, 15s));
  EXPECT_NE(OnServer()[0].LogId, completed);
  player.Screenshot("missions_after_collect");
  player.Tap("missionsPopUp/close");
  player.WaitUntilGone("missionsPopUp");
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 0);
}

/// The rows stand still under the finger while a claim plays out: the claimed row keeps its place until it has gone,
/// the others keep their order, and the mission that comes next takes the claimed one's place.
TEST_F(Missions, AClaimedRowKeepsItsPlaceUntilItHasGoneAndTheNextMissionTakesIt) {
  struct Case {
    std::vector<Held> Day;
    /// Of the missions on the server, the one claimed.
    std::size_t Claimed;
  };
  // The second day claims its last mission while another completed one stays unclaimed, so a list
  // that moves completed rows about would show it.
  for (const auto& [day, claimed] : {Case{{{Supplies, 20, 6h}, {Daubs, 0}, {Rounds, 0}}, 0},
                                     Case{{{Daubs, 0}, {Supplies, 20, 6h}, {Cloth, 20, 6h}}, 2}}) {
    SCOPED_TRACE(claimed);
    ArriveWith(day);
    const std::int64_t mission = OnServer()[claimed].LogId;
    const std::vector<std::int64_t> ids = IdsOnServer();
    OpenMissions();
    const std::vector<std::string> before = Rows();
    // The place on the screen is looked up, as it need not be the index on the server: completed
    // missions may be shown above the others.
    const auto place = std::ranges::find(before, RowOf(mission)) - before.begin();
    // A row that was not found would give a place equal to the size, and the write to
    // expected[place] below would then lie outside the list.
    ASSERT_LT(place, std::ssize(before));

    player.Tap(RowOf(mission) + "/collect");
    std::vector<std::vector<std::string>> seen;
    // The condition also records. Stepping by single frames, it keeps each new arrangement of the
    // rows, so that one shown for a moment is not missed, and it ends at the first frame without
    // the claimed row.
    ASSERT_TRUE(StepUntil(
        [&] {
          const std::vector<std::string> rows = Rows();
          if (seen.empty() || seen.back() != rows) seen.push_back(rows);
          return std::ranges::count(rows, RowOf(mission)) == 0;
        },
        20s, FrameLength));
    for (const auto& rows : seen) {
      // As long as the number of rows is unchanged, the order must be too. Lists of another length
      // come from the row's leaving and are not compared.
      if (rows.size() == before.size()) EXPECT_EQ(rows, before);
    }
    ASSERT_TRUE(StepUntil([&] { return RowsAre(IdsOnServer()); }, 15s));
    StepFor(1s);
    player.Screenshot(fmt::format("missions_after_claim_{}", claimed));
    std::int64_t next = 0;
    // The newcomer is the one id that the snapshot taken before the claim does not hold.
    for (const std::int64_t id : IdsOnServer()) {
      if (std::ranges::count(ids, id) == 0) next = id;
    }
    std::vector<std::string> expected = before;
    // With rows A, B, C, a claim of A and D coming next, the popup must end as D, B, C; a list
    // that closed up and added D at the end would fail.
    expected[static_cast<std::size_t>(place)] = RowOf(next);
    EXPECT_EQ(Rows(), expected);
    player.Tap("missionsPopUp/close");
    player.WaitUntilGone("missionsPopUp");
    // The next day is written by ArriveWith, which begins with an arrival and so needs this
    // session to be over.
    Quit();
  }
}

TEST_F(Missions, RoundsAdvanceTheirMissionsWithToastsAndACompletionIsMarked) {
  // The rounds mission starts at 2, so that the single round played below completes it.
  ArriveWith({{Daubs, 0}, {Rounds, 2}, {Caller, 0}}, true);
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 0);
  Scope watching;
  std::set<AppState> toasted;
  // A toast passes while the road plays the round, so a watcher on each frame notes the states in
  // which one was seen.
  BeforeEachFrame().Subscribe(watching, [&] {
    if (player.Sees("missionProgressToast")) toasted.insert(State());
  });
  Road road;
  road.PlayRound();
  EXPECT_GT(OnServer()[0].Value, 0);
  EXPECT_NE(OnServer()[1].GrantId, 0);
  EXPECT_TRUE(toasted.contains(AppState::Game));
  WaitForState(AppState::Clubhouse, 60s);
  // Counted on the server and not taken as 1, since the same round may complete another of the
  // missions.
  const auto completed =
      std::ranges::count_if(OnServer(), [](const MissionRecord& mission) { return mission.GrantId != 0; });
  EXPECT_GE(completed, 1);
  EXPECT_EQ(*Model().UnclaimedRewardCount(), completed);
  EXPECT_TRUE(HasMarker());

  // Furniture that the player obtains in the hub is told there too.
  toasted.clear();
  // Changed while the player stands in the hub, with no restart, so the toast has to follow from
  // what the server sends to the running game. The set was emptied first, so toasts seen on the
  // way back do not count.
  server->Change(UserId(), [&](Account& account) {
    server->Get<Server::Wallet>().GiveItem(account,
                                           server->Get<Server::World>().Item("BingoHall/c_bingo_caller_01").Id);
  });
  player.WaitFor("missionProgressToast", 10s);
  StepFor(1500ms);
  player.Screenshot("missions_hub_toast");
  EXPECT_TRUE(toasted.contains(AppState::Clubhouse));
}

TEST_F(Missions, TwoCollectsInARowLeaveTheTopBarCounting) {
  ArriveWith({{Supplies, 20, 6h}, {Cloth, 3, 6h}, {Daubs, 0}});
  const auto coins = Balance("Coins");
  const auto first = OnServer()[0].LogId;
  const auto second = OnServer()[1].LogId;
  OpenMissions();
  player.Tap(RowOf(first) + "/collect");
  // Tapped without waiting for the first claim, so that the two overlap.
  player.Tap(RowOf(second) + "/collect");
  ASSERT_TRUE(StepUntil([&] { return Balance("Coins") == coins + 350 + 500; }, 10s));
  // The first handle went back before the second was taken, so the bar does not stay frozen.
  ASSERT_TRUE(StepUntil([&] { return ShownInTopBar(CurrencyType::Coins) == coins + 850; }, 20s));
  ASSERT_TRUE(StepUntil([&] { return RowsAre(IdsOnServer()); }, 20s));
}

TEST_F(Missions, ACollectWhoseBalanceNeverComesStillEndsAndGivesTheTouchesBack) {
  ArriveWith({{Supplies, 20, 6h}, {Daubs, 0}, {Rounds, 0}});
  const auto completed = OnServer()[0].LogId;
  OpenMissions();
  // Dropped after the popup is open, so that the loss falls on the claim and not on the arrival.
  server.Faults().Drop(Nio::Protocol::S_UPDATE_PLAYER_RATING);
  player.Tap(RowOf(completed) + "/collect");
  ASSERT_TRUE(StepUntil([&] { return !player.Sees(RowOf(completed)); }, 15s));
  StepFor(1s);
  // This tap is the proof that touches are accepted again: were they still blocked, the popup
  // would not go.
  player.Tap("missionsPopUp/close");
  player.WaitUntilGone("missionsPopUp");
}

TEST_F(Missions, AGiveAwayHandsOverGoodsAndShowsTheCurrencyItAsksFor) {
  ArriveWith({{Supplies, 0}, {Cloth, 0}, {Daubs, 0}});
  const auto supplies = Balance("Supplies");
  const std::int64_t giveAway = OnServer()[0].LogId;
  server->Change(UserId(), [&](Account& account) {
    // All the cloth is taken, so that the cloth mission has nothing to give and must offer the way
    // to it, while the supplies mission can still be given to.
    ASSERT_TRUE(server->Get<Server::Wallet>().Take(account, {{"BoltOfCloth", Balance("BoltOfCloth")}}));
  });
  OpenMissions();
  const std::string row = RowOf(giveAway);
  EXPECT_TRUE(player.Sees(row + "/askedCurrency"));
  EXPECT_FALSE(player.Sees(row + "/missionPicture"));
  // A give-away of what the player has none of leads to where it is won, as a common mission does.
  for (const std::int64_t other : {OnServer()[1].LogId, OnServer()[2].LogId}) {
    EXPECT_TRUE(player.Sees(RowOf(other) + "/go")) << other;
    EXPECT_FALSE(player.Sees(RowOf(other) + "/give")) << other;
  }
  EXPECT_FALSE(player.Sees(row + "/go"));
  player.Screenshot("missions_give_away");
  player.Tap(row + "/give");
  ASSERT_TRUE(StepUntil([&] { return OnServer()[0].GrantId != 0; }, 10s));
  // The goods leave the balance as the mission completes; its reward is still to be collected from
  // the row.
  EXPECT_EQ(Balance("Supplies"), supplies - 20);
  player.WaitFor(row + "/collect", 10s);
  player.Screenshot("missions_given");
}

TEST_F(Missions, AReRollPaysItsPriceAndSwapsTheMissionUntilTheLimit) {
  ArriveWith({{Daubs, 0}, {Rounds, 0}, {Caller, 0}}, true);
  const auto coins = Balance("Coins");
  const std::int64_t swapped = OnServer()[1].LogId;
  OpenMissions();
  player.Tap(RowOf(swapped) + "/reroll");
  player.WaitFor("rerollDialog");
  StepFor(1s);
  // What the player has against the first price of the day.
  EXPECT_THAT(player.TextOf("rerollDialog/cost"), testing::EndsWith("/200"));
  // In the bright green that the catalog writes an affordable price in, not a dark one that the outline swallows.
  const Ref<Platform::Label> price = player.Find("rerollDialog/cost")->GetComponent<Platform::Label>();
  EXPECT_GT(price->GetColor().G, 0.6F);
  // Green must exceed both red and blue, since brightness alone would let white or yellow pass.
  EXPECT_GT(price->GetColor().G, std::max(price->GetColor().R, price->GetColor().B));
  player.Screenshot("missions_reroll");
  player.Tap("rerollDialog/confirmReroll");
  player.WaitUntilGone("rerollDialog");
  // The price is taken from the server's balance first, and then the rows are compared, which
  // waits for the new mission to reach the popup.
  ASSERT_TRUE(StepUntil([&] { return Balance("Coins") == coins - 200; }, 10s));
  ASSERT_TRUE(StepUntil([&] { return RowsAre(IdsOnServer()); }, 10s));
  EXPECT_NE(OnServer()[1].LogId, swapped);
  EXPECT_EQ(Model().MissionGroupDataList().at(0)->MissionAlreadySkippedCount(), 1);

  // The day allows two: after the second the buttons no longer offer one.
  const std::int64_t again = OnServer()[0].LogId;
  player.Tap(RowOf(again) + "/reroll");
  player.WaitFor("rerollDialog");
  StepFor(1s);
  player.Tap("rerollDialog/confirmReroll");
  // The second re-roll costs 500 after the first one's 200, so the balance must end 700 below the
  // start.
  ASSERT_TRUE(StepUntil([&] { return Balance("Coins") == coins - 200 - 500 && RowsAre(IdsOnServer()); }, 10s));
  StepFor(2s);
  // A row that has no such button passes too; one that has it must show it as not interactable.
  for (const std::string& row : Rows()) {
    if (const auto button = player.Find(row + "/reroll"))
      EXPECT_FALSE(button->GetComponent<Button>()->IsInteractable()) << row;
  }
}

TEST_F(Missions, AnUncollectedRewardThatExpiresIsToldAndNoLongerMarked) {
  // Long enough for the popup to be opened and closed before it runs out.
  ArriveWith({{Supplies, 20, 30s}, {Daubs, 0}, {Rounds, 0}});
  const std::int64_t expiring = OnServer()[0].LogId;
  OpenMissions();
  player.Tap("missionsPopUp/close");
  player.WaitUntilGone("missionsPopUp");
  // The popup has been seen, yet the marker stays, because an uncollected reward lights it as well
  // as an unseen mission does.
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 1);
  EXPECT_TRUE(HasMarker());
  player.WaitFor("missionExpiredToast", 60s);
  StepFor(1s);
  player.Screenshot("missions_expired_toast");
  EXPECT_EQ(*Model().UnclaimedRewardCount(), 0);
  // The server hands out the next mission in its place.
  ASSERT_TRUE(StepUntil(
      [&] {
        // Three missions alone would also be true before the exchange, so the expired one must be
        // absent too.
        const auto& missions = Model().MissionGroupDataList().at(0)->MissionDataList();
        return missions.size() == 3 &&
               std::ranges::none_of(missions, [&](const auto& mission) { return mission->Identifier() == expiring; });
      },
      10s));
}

TEST_F(Missions, TheDaysEndBringsNewMissionsIntoTheOpenPopUpAndARestartKeepsThem) {
  ArriveWith({{Daubs, 7}, {Rounds, 1}, {Caller, 0}});
  OpenMissions();
  const auto yesterday = IdsOnServer();
  // The test starts at noon.
  StepFor(12h, 60s);
  // The ids must differ from yesterday's first, as the old rows would match the old list at once.
  ASSERT_TRUE(StepUntil([&] { return IdsOnServer() != yesterday && RowsAre(IdsOnServer()); }, 60s));
  StepFor(2s);
  // The countdown now runs to the end of the new day.
  EXPECT_THAT(player.TextOf("missionsPopUp/missionsTimeLeft"), testing::StartsWith("23h"));
  player.Screenshot("missions_new_day");
  const auto today = IdsOnServer();
  const auto progress = OnServer()[0].Value;

  Quit();
  Arrive();
  CloseTheAnnouncement();
  OpenMissions();
  EXPECT_TRUE(RowsAre(today));
  EXPECT_EQ(*Model().MissionGroupDataList().at(0)->MissionDataList().at(0)->Progress() + 0, progress);
}

// The values serve as indices into the names in MissionCaseName and as numbers in the names given
// to PlayThrough, so a new act goes at the end and needs its name there.
enum class MissionAct { Claim, ReRoll };

/// The connection struck while a mission's reward is claimed, or while one is re-rolled, before or after the server
/// does it.
struct MissionFaults : WithFaults<Missions>, testing::WithParamInterface<std::tuple<MissionAct, Moment, Fault>> {
  void Act(MissionAct act, Moment moment) {
    if (act == MissionAct::Claim) {
      ArriveWith({{Supplies, 20, 6h}, {Daubs, 0}, {Rounds, 0}});
      OpenMissions();
      // Armed just before the tap, when the popup has already loaded, so that the claim's own
      // messages are the ones held.
      Hold(moment, Nio::Protocol::C_MISSION_CLAIM_REWARD, Nio::Protocol::S_MISSION_CLAIM_REWARD);
      player.Tap(RowOf(OnServer()[0].LogId) + "/collect");
    } else {
      // The player must be a veteran here, or there would be no re-roll to tap.
      ArriveWith({{Daubs, 0}, {Rounds, 0}, {Caller, 0}}, true);
      OpenMissions();
      player.Tap(RowOf(OnServer()[1].LogId) + "/reroll");
      player.WaitFor("rerollDialog");
      StepFor(1s);
      Hold(moment, Nio::Protocol::C_MISSION_GIVE_UP, Nio::Protocol::S_MISSION_GIVE_UP);
      player.Tap("rerollDialog/confirmReroll");
    }
    // Returns with the message held, so that the fault which the test inflicts next strikes at the
    // chosen moment.
    WaitUntilHeld();
  }

  /// The popup, opened afresh, shows the server's missions.
  void ExpectTheServersMissions() {
    // A popup left open may still show rows from before the fault, so it is closed and built
    // again.
    if (player.Sees("missionsPopUp")) {
      player.Tap("missionsPopUp/close");
      player.WaitUntilGone("missionsPopUp");
    }
    OpenMissions();
    EXPECT_TRUE(StepUntil([&] { return RowsAre(IdsOnServer()); }, 15s));
  }
};

TEST_P(MissionFaults, LeaveThePlayerAtAWorkingScreenWithTheServersMissionsAndBalances) {
  const auto [act, moment, fault] = GetParam();
  SCOPED_TRACE(fmt::format("{} {} a {}, PLUMTIDE_SEED={}", NameOf(fault), NameOf(moment),
                           act == MissionAct::Claim ? "claim" : "re-roll", seed));
  PlayThrough(
      fmt::format("mission-fault-{}-{}-{}", static_cast<int>(act), static_cast<int>(moment), static_cast<int>(fault)),
      [&] {
        // The order matters: the act is held, the fault strikes, the player goes on, and the hold
        // runs out before anything is compared. Whether the claim or re-roll went through depends
        // on the case, so the checks ask for agreement with the server and not for fixed amounts.
        Act(act, moment);
        Inflict(fault);
        PlayOn();
        WaitOutTheHold();
        ExpectTheServersBalances();
        ExpectTheServersMissions();
      });
}

TEST_F(Missions, TheListFollowsAQuickDragOfTheMouseAsItFollowsTheWheel) {
  // Five missions, so that the list is longer than its view and has somewhere to scroll.
  ArriveWith({{Daubs, 0}, {Rounds, 0}, {Caller, 0}, {Supplies, 0}, {Cloth, 0}});
  OpenMissions(5);
  const auto view = player.Find("missionsPopUp/missionList")->GetComponentInParent<Platform::ScrollView>();
  ASSERT_TRUE(view);
  const Rect area = view->GetNode().ScreenRect();
  // The drag runs between a fifth and four fifths of the view's height, clear of its edges: in a
  // view 500 high, from 100 to 400.
  const Vector2 low{area.Center().X, area.Min.Y + area.Size.Y * 0.2f};
  const Vector2 high = low + Vector2{0, area.Size.Y * 0.6f};
  // Up and down again, each in one burst of the mouse.
  player.Flick(low, high);
  StepFor(1s);
  const float down = view->Offset().Y;
  EXPECT_GT(down, 0);
  player.Flick(high, low);
  StepFor(1s);
  EXPECT_LT(view->Offset().Y, down);

  // Back to the top, so that the wheel's effect is measured from 0 and not from where the flicks
  // left the list.
  view->SetOffset({0, 0});
  StepFrames(2);
  player.TurnWheel(area.Center(), -3);
  StepFor(1s);
  EXPECT_GT(view->Offset().Y, 0);
}

using StalledMissions = WithFaults<Missions>;

TEST_F(StalledMissions, AClaimWhoseAnswerComesLateLeavesTheWindowShowingTheServersGoods) {
  // The caller's mission pays cloth, which the open window shows for the mission that asks for it.
  ArriveWith({{Caller, 1, 6h}, {Cloth, 0}, {Daubs, 0}});
  const auto caller = OnServer()[0].LogId;
  OpenMissions();
  const auto shown = [] { return ShownInTopBar(CurrencyType::BoltOfCloth); };
  // Bar and server agree before the claim, so a difference at the end can come from nothing but
  // the late answer.
  ASSERT_EQ(shown(), Balance("BoltOfCloth"));
  // Held after the server has acted: the cloth is already paid there while the game still waits to
  // hear of it.
  Hold(Moment::After, Nio::Protocol::C_MISSION_CLAIM_REWARD, Nio::Protocol::S_MISSION_CLAIM_REWARD);
  player.Tap(RowOf(caller) + "/collect");
  WaitUntilHeld();
  StepFor(hold + 2s, WaitingFrame);
  PlayOn([&] { return IsAtAWorkingScreen(); });
  StepFor(3s);
  // Playing on may have led through a restart or closed the popup, so it is opened again where
  // needed.
  if (!player.Sees("missionsPopUp")) OpenMissions();
  EXPECT_TRUE(StepUntil([&] { return shown() == Balance("BoltOfCloth"); }, 10s))
      << shown() << " shown, " << Balance("BoltOfCloth") << " held";
  player.Screenshot("missions-claim-came-late");
}

std::string MissionCaseName(const testing::TestParamInfo<std::tuple<MissionAct, Moment, Fault>>& info) {
  // In the order of MissionAct, whose value picks the entry. The names hold letters alone, since a
  // test's name may not contain a hyphen.
  constexpr std::array acts{"Claim", "ReRoll"};
  const auto [act, moment, fault] = info.param;
  return fmt::format("{}{}{}", CaseNameOf(fault), CaseNameOf(moment), acts.at(static_cast<int>(act)));
}

// Every act is combined with every moment and every fault, so one more value in any of the three
// adds a whole set of cases.
INSTANTIATE_TEST_SUITE_P(Journeys, MissionFaults,
                         testing::Combine(testing::Values(MissionAct::Claim, MissionAct::ReRoll), EveryMoment(),
                                          EveryFault()),
                         MissionCaseName);

}  // namespace
}  // namespace Testing
