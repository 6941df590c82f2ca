// The missions stage's ways out when there is no completed mission to teach, or no missions while their switch is
// off, and its restart after a sign-in.

#include "missions/service/MissionService.h"
#include "missions/ui/MissionsInstaller.h"
#include "support/scene/SceneTest.h"
#include "tutorial/stages/FtueStageViews.h"
#include "tutorial/stages/Missions/MissionsFtue.h"
#include "tutorial/stages/StageFakes.h"

namespace Testing {
namespace {

using namespace Plumtide;
using namespace CV::Framework::Missions::Core;
using Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Scenes::FTUE::Missions::UI::MissionsFtueModel;
using Scenes::FTUE::Missions::UI::MissionsFtuePresenter;
using Scenes::FTUE::Missions::UI::MissionsFtueView;
using Scenes::Generic::Missions::PTDMissionsMapper;
using testing::ElementsAre;
using namespace StageFakes;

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
      scene.Bind<PTDMissionsMapper>();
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
  std::shared_ptr<FakeStories> stories = std::make_shared<FakeStories>();
  std::shared_ptr<Manager> manager = std::make_shared<Manager>();
  std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  Ref<MissionsFtueView> view;
};

constexpr std::string_view NotPlayable = "Mission ftue stage not playable because of incorrect missions";

struct NothingToTeach {
  std::string_view name;
  bool completed;
  bool missionsOn;
  /// Only a stage that finds no completed mission warns; missions switched off are meant to pass it over.
  bool warns;

  friend void PrintTo(const NothingToTeach& nothing, std::ostream* out) { *out << nothing.name; }
};

class MissionsStageWithNothingToTeach : public MissionsStage, public testing::WithParamInterface<NothingToTeach> {};

TEST_P(MissionsStageWithNothingToTeach, ItEndsAtOnce) {
  GiveMission(GetParam().completed);
  // The server had the missions switched off when the clubhouse was installed: it has no missions windows.
  if (!GetParam().missionsOn) Scene::Active()->GetContainer()->Unbind<Scenes::Generic::Missions::IPTDMissionsMapper>();
  const auto script = Start();
  EXPECT_EQ(manager->Reports, 1);
  EXPECT_TRUE(stories->Told.empty());
  EXPECT_EQ(WasLogged(NotPlayable), GetParam().warns);
  // The HUD is still locked while the manager moves on.
  EXPECT_EQ(hud->Features.Value(), ClubhouseFeatures::All);
  // Nor does it end again later, by its check.
  StepFor(4s);
  EXPECT_EQ(manager->Reports, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissionsStageWithNothingToTeach,
                         testing::Values(NothingToTeach{"NothingCompleted", false, true, true},
                                         NothingToTeach{"MissionsSwitchedOff", true, false, false},
                                         NothingToTeach{"MissionsSwitchedOffAndNothingCompleted", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
  connection->Connected = false;
  const auto script = Start();
  connection->Connected = true;
  StepFrames(2);
  EXPECT_THAT(stories->Told, ElementsAre("Missions_1")) << "the sign-in after the start";

  connection->Connected = false;
  StepFrames(2);
  connection->Connected = true;
  StepFrames(2);
  EXPECT_THAT(stories->Told, ElementsAre("Missions_1", "Missions_1"));
}

}  // namespace
}  // namespace Testing
