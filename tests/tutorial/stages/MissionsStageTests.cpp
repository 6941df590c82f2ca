// The missions stage's ways out when there is no completed mission to teach, and its restart after a sign-in.

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseUIMapper.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/npc/INpcDialogService.h"
#include "missions/core/MissionService.h"
#include "support/scene/SceneTest.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/stages/FtueStageViews.h"
#include "tutorial/stages/Missions/MissionsFtue.h"

namespace Testing {
namespace {

using namespace Plumtide;
using namespace CV::Framework::Missions::Core;
using Scenes::Clubhouse::ClubhouseFeatures;
using Scenes::FTUE::Missions::UI::MissionsFtueModel;
using Scenes::FTUE::Missions::UI::MissionsFtuePresenter;
using Scenes::FTUE::Missions::UI::MissionsFtueView;
using testing::ElementsAre;

struct StoryWindow final : Object, IWindowController {
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  WindowState State() const override { return IsClosed ? WindowState::Close : WindowState::Open; }
  void Close() override {
    IsClosed = true;
    OnCloseEvent.Raise(this);
  }
  void Dispose() override {}
  bool IsClosed = false;
};

struct Stories final : Scenes::Generic::INpcDialogService {
  DESCRIBE_BASES(Stories, INpcDialogService)
  std::shared_ptr<IWindowController> ShowStory(const std::string& key) override {
    Told.push_back(key);
    return Windows.emplace_back(Make<StoryWindow>());
  }
  std::vector<std::string> Told;
  std::vector<std::shared_ptr<StoryWindow>> Windows;
};

struct Manager final : Services::Ftue::IFtueManager {
  DESCRIBE_BASES(Manager, IFtueManager)
  void StartFtueOnCurrentState() override {}
  void NotifyCurrentStageCompleted() override { ++Reports; }
  void LoadResultScreen(Services::Ftue::FtueStage) override {}
  int Reports = 0;
};

struct Connection final : Services::Connection::IConnectionMonitorService {
  DESCRIBE_BASES(Connection, IConnectionMonitorService)
  const ReactiveProperty<bool>& IsConnectedAndLoggedIn() const override { return IsOnline; }
  const ReactiveProperty<bool>& IsLostConnection() const override { return Lost; }
  const ReactiveProperty<int>& AveragePing() const override { return Ping; }
  const ReactiveProperty<int>& SecondsSinceLastPing() const override { return Ping; }
  ReactiveProperty<bool> IsOnline{true};
  ReactiveProperty<bool> Lost;
  ReactiveProperty<int> Ping;
};

/// A clubhouse whose HUD has not come yet, and whose missions pop-up is not open.
struct Hud final : Scenes::Clubhouse::IClubhouseHudPresenter, Scenes::Clubhouse::IClubhouseUIMapper {
  DESCRIBE_BASES(Hud, IClubhouseHudPresenter, IClubhouseUIMapper)
  const ReactiveProperty<bool>& IsBuildModeActive() const override { return BuildMode; }
  const ReactiveProperty<ClubhouseFeatures>& EnabledClubhouseFeatures() const override { return Features; }
  Ref<Scenes::Clubhouse::CatalogPopUpPresenter> CatalogPresenter() const override { return {}; }
  Ref<Scenes::Generic::TopBarComponentPresenter> TopBarPresenter() const override { return {}; }
  Ref<Scenes::Generic::Missions::MissionsPopUp::PTDMissionsPopUpController> MissionsPopUpController() const override {
    return {};
  }
  Ref<Scenes::Clubhouse::IItemSwapMenuPresenter> ItemSwapMenuPresenter() const override { return {}; }
  void SetClubhouseInteractable(ClubhouseFeatures features) override { Features = features; }
  Ref<IWindowView> ClubhouseHudView() const override { return {}; }
  Ref<IWindowView> SectionUnlockDialogView() const override { return {}; }
  Ref<IWindowView> CatalogPopUpView() const override { return {}; }
  Ref<IWindowView> TownTradePopUpView() const override { return {}; }
  ReactiveProperty<bool> BuildMode;
  ReactiveProperty<ClubhouseFeatures> Features{ClubhouseFeatures::All};
};

class MissionsStage : public SceneTest {
 protected:
  MissionsStage() {
    Scenes::FTUE::RegisterFtueStageViews();
    Services->BindInstance(missions);
    EnterScene([this](Container& scene) {
      scene.BindInstance(stories);
      scene.BindInstance(manager);
      scene.BindInstance(connection);
      scene.BindInstance(hud);
    });
  }

  /// A daily group with one mission, done or not.
  std::shared_ptr<MissionData> GiveMission(bool completed) {
    auto mission = std::make_shared<MissionData>();
    mission->SetObjective(3);
    mission->Progress() = completed ? 3 : 1;
    auto group = std::make_shared<MissionGroupData>(1, MissionsGroupType::Daily, 0);
    group->MissionDataList().push_back(mission);
    missions->MissionGroupDataList().push_back(group);
    return mission;
  }

  std::shared_ptr<MissionsFtuePresenter> Start() {
    const Ref<Node> node = Show(R"(Item { View { type: "MissionsFtueView" } })");
    view = node->GetComponent<MissionsFtueView>();
    auto script =
        Scene::Active()->GetContainer()->Create<MissionsFtuePresenter>(view, std::make_shared<MissionsFtueModel>());
    script->StartSequence();
    StepFrames(2);
    return script;
  }

  std::shared_ptr<DailyMissionServiceModel> missions = Make<DailyMissionServiceModel>();
  std::shared_ptr<Stories> stories = std::make_shared<Stories>();
  std::shared_ptr<Manager> manager = std::make_shared<Manager>();
  std::shared_ptr<Connection> connection = std::make_shared<Connection>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  Ref<MissionsFtueView> view;
};

constexpr std::string_view NotPlayable = "Mission ftue stage not playable because of incorrect missions";

TEST_F(MissionsStage, WithNothingCompletedItEndsAtOnceWithAWarning) {
  GiveMission(false);
  const auto script = Start();
  EXPECT_EQ(manager->Reports, 1);
  EXPECT_TRUE(stories->Told.empty());
  EXPECT_TRUE(WasLogged(NotPlayable));
  // The HUD is still locked while the manager moves on.
  EXPECT_EQ(hud->Features.Value(), ClubhouseFeatures::All);
}

TEST_F(MissionsStage, AMissionThatIsNoLongerCompleteEndsTheStageWithinThreeSeconds) {
  const auto mission = GiveMission(true);
  const auto script = Start();
  EXPECT_THAT(stories->Told, ElementsAre("Missions_1"));
  StepFor(2s);
  mission->Progress() = 0;
  EXPECT_EQ(manager->Reports, 0);

  // The check destroys the script's own view and goes on: the story closes and the stage is reported.
  StepFor(1.2s);
  EXPECT_EQ(manager->Reports, 1);
  EXPECT_TRUE(stories->Windows.at(0)->IsClosed);
  EXPECT_TRUE(WasLogged(NotPlayable));
  EXPECT_FALSE(view);
  // The closed story does not let the sequence go on to the HUD, which is not there.
  StepFor(4s);
  EXPECT_EQ(manager->Reports, 1);
  EXPECT_THAT(stories->Told, ElementsAre("Missions_1"));
}

TEST_F(MissionsStage, ASignInPlaysTheSequenceAgainOnlyAfterTheConnectionWasLost) {
  GiveMission(true);
  connection->IsOnline = false;
  const auto script = Start();
  connection->IsOnline = true;
  StepFrames(2);
  EXPECT_THAT(stories->Told, ElementsAre("Missions_1")) << "the sign-in after the start";

  connection->IsOnline = false;
  StepFrames(2);
  connection->IsOnline = true;
  StepFrames(2);
  EXPECT_THAT(stories->Told, ElementsAre("Missions_1", "Missions_1"));
}

}  // namespace
}  // namespace Testing
