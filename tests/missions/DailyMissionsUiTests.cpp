// The framework's own daily missions screens, in a scene of their own, over a missions model that the test fills.

#include <fmt/format.h>

#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "missions/daily/DailyMissions.h"
#include "missions/ui/DailyMissionsInstaller.h"
#include "missions/ui/DailyMissionsUi.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/SharedUiTest.h"

using CV::Framework::Core::Timers::TimerPool;

namespace Testing {
namespace {

namespace Core = CV::Framework::Missions::Core;
namespace CoreUI = CV::Framework::Missions::Core::UI;
using namespace CV::Framework::Missions::Daily::UI;
using Core::MissionPtr;
using testing::ElementsAre;

// The sprite table bound in the constructor and the rewards built in Mission() share this id, so
// the first reward finds its sprite while the one with id 77 does not.
constexpr std::int64_t Coins = 2;

/// Records what the screens ask of the service.
struct ServiceStandIn final : Object, Core::IDailyMissionService {
  DESCRIBE_BASES(ServiceStandIn, Core::IDailyMissionService, Core::IMissionService)

  Core::MissionsGroupType ServiceType() const override { return Core::MissionsGroupType::Daily; }
  // Only the identifier is noted and the group stays as it was. A test has to play the server's
  // answer itself, by editing the group and sending the matching signal.
  void DeleteMission(const MissionPtr& mission) override { GivenUp.push_back(mission->Identifier()); }
  void CollectReward(const MissionPtr& mission) override { Collected.push_back(mission->Identifier()); }

  std::vector<std::int64_t> GivenUp;
  std::vector<std::int64_t> Collected;
};

/// Thirty of something for every mission that belongs to a group.
struct ShopStandIn final : Object, CoreUI::IMissionsShopManager {
  DESCRIBE_BASES(ShopStandIn, CoreUI::IMissionsShopManager)

  bool TryGetSkipMissionPrice(const Core::MissionGroupPtr& group, std::int64_t& currencySubtype,
                              std::int64_t& priceAmount) const override {
    // Without a group both outputs keep whatever the caller put in them. With one, the amount of
    // 30 is what the give-up popup later shows as its price.
    if (!group) return false;
    currencySubtype = 6;
    priceAmount = 30;
    return true;
  }
};

class StockDailyMissions : public SharedUiTest {
 protected:
  StockDailyMissions() {
    RegisterDefaultDailyMissionViews();
    Services->Bind<TimerPool>();
    Services->Bind<Core::DailyMissionServiceModel>();
    // The member initialiser at the end of the class has already run when this body starts, so the
    // object bound here is the one whose records the tests read.
    Services->BindInstance(service);
    Services->Bind<ShopStandIn>();
    // Type 1 and asset name "1" are the values that Mission() gives to its missions, so their icon
    // is found in this table.
    Services->BindInstance(std::make_shared<CoreUI::MissionsTypesSettings>(
        CoreUI::MissionsTypesSettings{.TypeList = {{.Type = 1, .AssetName = "1", .Sprite = "Cards/dauber.png"}}}));
    Services->BindInstance(std::make_shared<CoreUI::MissionsRewardSettings>(
        CoreUI::MissionsRewardSettings{.RewardConfigsList = {{.Currency = Coins, .Sprite = "Icons/coin.png"}}}));
    Enter([](Container& scene) {
      scene.Bind<CV::Framework::Core::MVC::ControllerFactory>();
      scene.Bind<CV::Framework::Core::MVC::ViewManager>();
      DefaultDailyMissionsInstaller::InstallBindings(scene);
    });
    group = std::make_shared<Core::MissionGroupData>(1, Core::MissionsGroupType::Daily, 0);
    // With the minimum at 3, a group of two missions is shown as three rows, the last being a
    // placeholder.
    group->SetMinActiveMissionsAtOnce(3);
    group->SetMaxActiveMissionsAtOnce(3);
    // The period ends two hours from now, the same moment as the 7200 seconds set below for the
    // next change of missions.
    group->SetPeriod(Time::UtcNow() - 1h, Time::UtcNow() + 2h);
    Model().MissionGroupDataList() = {group};
    Model().UpdateMissionsTimestamp() = Timers::Epoch::Current() + 7200;
  }

  static Core::IMissionServiceModel& Model() { return *Resolve<Core::IDailyMissionServiceModel>(); }
  static CoreUI::IDailyMissionManager& Manager() { return *Resolve<CoreUI::IDailyMissionManager>(); }

  /// An errand of daubing, with coins for its reward and a second reward that the table does not know.
  MissionPtr Mission(std::int64_t id, std::int32_t objective, std::int64_t progress) const {
    // Builds a mission and also adds it to the shared group, so a test must call this before
    // Open(), or follow it with a MissionGroupsUpdatedSignal as the re-roll test does.
    auto mission = std::make_shared<Core::MissionData>();
    mission->SetIdentifier(id);
    mission->SetType(1);
    mission->SetIconAssetName("1");
    mission->SetDescriptionKey("mission_description_00001");
    // Has to come before the progress, since completion is worked out when the progress changes: 5
    // against 5 completes the mission, 3 against 10 does not.
    mission->SetObjective(objective);
    // Judged against the objective at each change of the progress, as the server's first report does.
    mission->Progress().SetAndForceNotify(progress);
    mission->DeleteAvailable() = true;
    mission->EndOfLifeTimestamp() = static_cast<std::int32_t>(Timers::Epoch::Current() + 7200);
    mission->RewardList() = {std::make_shared<Core::MissionRewardData>(Coins, 250),
                             std::make_shared<Core::MissionRewardData>(77, 1)};
    group->MissionDataList().push_back(mission);
    return mission;
  }

  template <class T>
  void Send(const T& signal) {
    // One frame is stepped after the signal, so that a check right after Send() sees the state as
    // it stands once an update has run.
    Signals->Send(signal);
    StepFrames(1);
  }

  // Mission 12 gives "dailyMissionsPopup/mission_12". A placeholder row stands for no mission of
  // the group, so tests reach it through the name of the widget instead.
  static std::string Row(std::int64_t id) { return fmt::format("dailyMissionsPopup/mission_{}", id); }

  // Goes through the manager as the game would, then steps 2.5 seconds past the window's
  // appearance, so that the progress bars have finished running up before any text is read. The
  // cast to a reference throws std::bad_cast if another kind of window is the active one.
  DailyMissionsPopupController& Open() {
    Manager().OpenMissionsPopUp();
    player.WaitFor("dailyMissionsPopup");
    StepFor(2500ms);
    return dynamic_cast<DailyMissionsPopupController&>(*Windows().GetActiveWindow());
  }

  std::shared_ptr<ServiceStandIn> service = Make<ServiceStandIn>();
  std::shared_ptr<Core::MissionGroupData> group;
};

TEST_F(StockDailyMissions, ThePopupListsTheMissionsCompletedFirstAndPadsTheGroupWithDoneRows) {
  const MissionPtr daub = Mission(11, 10, 3);
  const MissionPtr done = Mission(12, 5, 5);
  // Announced before the popup opens, because the reward with id 77 is met while its rows are
  // being filled.
  ExpectError("Config not contains reward with id 77");
  DailyMissionsPopupController& popUp = Open();
  player.Screenshot("stock-missions");

  // Two missions and one placeholder make up the group's minimum of three. Mission 12 was added
  // second, yet leads because it is completed.
  ASSERT_EQ(popUp.MissionItemsList().size(), 3u);
  const auto rows = player.Find("dailyMissionsPopup/missionList")->Children();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Name(), "mission_12");
  EXPECT_EQ(rows[1]->Name(), "mission_11");
  // The placeholder is done: nothing to collect, nothing to tap.
  EXPECT_FALSE(player.Sees(fmt::format("{}/collect", rows[2]->Name())));
  EXPECT_FALSE(player.Find(fmt::format("{}/go", rows[2]->Name()))->GetComponent<Button>()->IsInteractable());

  // The completed one offers its reward and no re-roll; the other its re-roll, and its bar has run up to what it has.
  EXPECT_TRUE(player.Sees(Row(12) + "/collect"));
  EXPECT_FALSE(player.Sees(Row(12) + "/reroll"));
  EXPECT_TRUE(player.Sees(Row(11) + "/reroll"));
  EXPECT_EQ(player.TextOf(Row(11) + "/progress"), "3 out of 10");
  EXPECT_EQ(player.TextOf(Row(11) + "/objective"), "Daub 10 numbers in bingo rounds.");
  EXPECT_EQ(player.TextOf(Row(11) + "/reward0/rewardAmount"), "x250");
  // Two slots are hidden for different reasons: reward1 holds the id that the settings lack, and
  // reward2 has no reward at all, as the mission carries two.
  EXPECT_FALSE(player.Sees(Row(11) + "/reward1"));
  EXPECT_FALSE(player.Sees(Row(11) + "/reward2"));
  // The progress last shown is stored under the mission's identifier. The next opening starts its
  // bar from there, which is what the end of this test relies on.
  EXPECT_EQ(Preferences::GetString("mission_11_progress"), "3");
  EXPECT_THAT(player.TextOf("dailyMissionsPopup/missionsTimeLeft"), testing::Not(testing::IsEmpty()));

  // Its button tells where the player wants to go.
  const auto& clicked = Record<Core::MissionClickSignal>();
  player.Tap(Row(11) + "/go");
  ASSERT_EQ(clicked.size(), 1u);
  // Comparing shared pointers compares addresses, so the signal must carry the very mission of the
  // group and not a copy of it.
  EXPECT_EQ(clicked[0].MissionData, daub);

  // Seen at 3, it runs on from there the next time.
  daub->Progress() = 7;
  popUp.Close();
  player.WaitUntilGone("dailyMissionsPopup");
  Open();
  EXPECT_EQ(player.TextOf(Row(11) + "/progress"), "7 out of 10");
}

TEST_F(StockDailyMissions, CollectingWaitsForTheServerAndAReRollAsksFirst) {
  Mission(11, 10, 3);
  const MissionPtr done = Mission(12, 5, 5);
  Mission(13, 4, 0);
  ExpectError("Config not contains reward with id 77");
  Open();

  player.Tap(Row(12) + "/collect");
  StepFor(300ms);
  EXPECT_THAT(service->Collected, ElementsAre(12));
  EXPECT_FALSE(player.Find(Row(12) + "/collect")->GetComponent<Button>()->IsInteractable());
  // Plays the server's answer. With IsNeedToDelete false the row stays in the list and only its
  // collect button goes.
  Send(Core::MissionRewardClaimedSignal{
      .MissionsGroupType = Core::MissionsGroupType::Daily, .MissionData = done, .IsNeedToDelete = false});
  StepFor(300ms);
  EXPECT_FALSE(player.Sees(Row(12) + "/collect"));

  // Closed without confirming, the row is as it was, and nothing was sent.
  player.Tap(Row(11) + "/reroll");
  player.WaitFor("giveUpDailyPopup");
  StepFor(600ms);
  EXPECT_EQ(player.TextOf("giveUpDailyPopup/price"), "30");
  player.Screenshot("stock-reroll");
  player.Tap("giveUpDailyPopup/close");
  player.WaitUntilGone("giveUpDailyPopup");
  EXPECT_TRUE(player.Find(Row(11) + "/reroll")->GetComponent<Button>()->IsInteractable());

  player.Tap(Row(11) + "/reroll");
  player.Tap("giveUpDailyPopup/confirmReroll");
  player.WaitUntilGone("giveUpDailyPopup");
  // One entry proves two things: confirming sent the request once, and closing the popup earlier
  // sent none.
  EXPECT_THAT(service->GivenUp, ElementsAre(11));

  // The server's new mission takes the old one's place.
  std::erase_if(group->MissionDataList(), [](const MissionPtr& mission) { return mission->Identifier() == 11; });
  // Mission 11 has just been erased, so this brings the group back to three missions before the
  // signal tells the open popup that the groups have changed.
  Mission(14, 6, 1);
  Send(Core::MissionGroupsUpdatedSignal{.MissionsGroupType = Core::MissionsGroupType::Daily});
  StepFor(2500ms);
  EXPECT_FALSE(player.Sees(Row(11)));
  EXPECT_EQ(player.TextOf(Row(14) + "/progress"), "1 out of 6");
}

TEST_F(StockDailyMissions, AFinishedDailyMissionIsToldWithAWayToOpenThePopup) {
  const auto& told = Record<DailyMissionFinishedSignal>();
  Send(Core::MissionFinishedSignal{.GroupType = Core::MissionsGroupType::Unknown, .MissionType = 1});
  // The signal for an unknown group type has to leave nothing behind, so that the single entry
  // counted below can only come from the daily one.
  EXPECT_TRUE(told.empty());
  Send(Core::MissionFinishedSignal{.GroupType = Core::MissionsGroupType::Daily, .MissionType = 8});
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].MissionType, 8);

  told[0].OpenMissionCallback();
  player.WaitFor("dailyMissionsPopup");
  // Opened twice, the manager closes the last.
  const auto second = Manager().OpenMissionsPopUp();
  // Two popups are open by now, one from the callback and this second one. A single close must
  // reach the second, and the step after it gives the window time to end up closed.
  Manager().CloseMissionsPopUp();
  StepFor(1s);
  EXPECT_EQ(second->State(), CV::Framework::Core::WindowSystem::Windows::WindowState::Close);
}

}  // namespace
}  // namespace Testing
