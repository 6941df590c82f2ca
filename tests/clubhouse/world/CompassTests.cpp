#include "clubhouse/ClubhouseInstaller.h"
#include "clubhouse/compass/Compass.h"
#include "clubhouse/townmap/TownMapInstaller.h"
#include "support/FakeWorld.h"
#include "support/scene/SceneTest.h"
#include "ui/SharedUiInstaller.h"

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;

/// Two areas side by side, the camera over the first, and a compass with a location for each and one for an area
/// that the map lacks.
class Compass : public SceneTest {
 protected:
  Compass() {
    Scenes::Generic::RegisterSharedUiViews();
    RegisterClubhouseViews();
    UI::Town::RegisterTownViews();
    EnterScene([this](Container& scene) { scene.BindInstance(world); });
    const Ref<Node> root = Show(R"(World {
      id: world
      View { type: "Platform::Listener"; widget: true }
      Item { id: camera
        View { type: "CameraController"; property var cameras: [world]; property Item cameraBounds: bounds
               property Item collider: lens; property Item audioListener: world }
        Collider { id: lens; objectName: "lens"; width: 10; height: 10; isTrigger: true; physicsLayer: 1 } }
      Item { id: bounds; View { type: "CameraBounds"; property point position: Qt.point(0, 0); property point size: Qt.point(200, 60) } }
      Item { id: near; x: 0; y: 0; Collider { x: -1000; y: -1000; width: 2000; height: 2000; isTrigger: true }
             View { type: "TownAreaComponent"; property int areaId: 1 } }
      Item { id: far; x: 6000; y: 0; Collider { x: -1000; y: -1000; width: 2000; height: 2000; isTrigger: true }
             View { type: "TownAreaComponent"; property int areaId: 101 } } })");
    const Ref<Node> panel = Show(R"(Item {
      Item { id: compass
        View { type: "CompassView"; property Item buildModeAnimator: animator; property Item compassButton: toggle
               property Item compassIndicator: indicator; property var compassLocationButtons: [home, market, lost] }
        Button { id: toggle; objectName: "toggle"; x: 100; y: 100; width: 100; height: 100 }
        Picture { id: indicator; objectName: "indicator" }
        StateAnimator { id: animator; parameters: ({ locations: false }); Clip { name: "Closed" } }
        Item { id: home; objectName: "home"; x: 300; y: 100
          View { type: "CompassLocationButtonComponent"; property Item indicatorButton: homeButton
                 property Item indicatorIcon: homeIcon; property int townAreaId: 1 }
          Button { id: homeButton; width: 100; height: 100 } Picture { id: homeIcon; source: "Icons/home" } }
        Item { id: market; objectName: "market"; x: 500; y: 100
          View { type: "CompassLocationButtonComponent"; property Item indicatorButton: marketButton
                 property Item indicatorIcon: marketIcon; property int townAreaId: 101 }
          Button { id: marketButton; objectName: "marketButton"; width: 100; height: 100 } Picture { id: marketIcon; source: "Icons/coin" } }
        Item { id: lost; objectName: "lost"; x: 700; y: 100
          View { type: "CompassLocationButtonComponent"; property Item indicatorButton: lostButton
                 property Item indicatorIcon: lostIcon; property int townAreaId: 999 }
          Button { id: lostButton; width: 100; height: 100 } Picture { id: lostIcon; source: "Icons/star" } } } })");
    world->Camera = root->GetComponentInChildren<CameraController>();
    for (const auto& area : root->GetComponentsInChildren<UI::Town::TownAreaComponent>()) world->Areas.push_back(area);
    view = panel->GetComponentInChildren<CompassView>();
    presenter = Scene::Active()->GetContainer()->Create<CompassPresenter>(
        view, std::make_shared<CompassModel>(isCompassActive, isBuildModeActive));
    StepFrames(3);
  }

  bool Active(int area) const { return *presenter->Model->CompassLocations.at(area)->IsActive; }

  std::shared_ptr<FakeWorld> world = Make<FakeWorld>();
  ReactiveProperty<bool> isCompassActive;
  ReactiveProperty<bool> isBuildModeActive;
  Ref<CompassView> view;
  std::shared_ptr<CompassPresenter> presenter;
};

TEST_F(Compass, AnAreaInViewOrBuildModeDisablesItsLocationAndOneMissingFromTheMapIsHidden) {
  EXPECT_FALSE(view->CompassLocationButtons().at(2)->GetNode().IsActiveSelf());
  EXPECT_FALSE(presenter->Model->CompassLocations.contains(999));
  EXPECT_FALSE(Active(1));
  EXPECT_TRUE(Active(101));
  EXPECT_EQ(view->GetNode().Find("indicator")->GetComponent<Image>()->GetSprite().Key(),
            view->GetNode().Find("home")->GetComponentInChildren<Image>()->GetSprite().Key());

  isBuildModeActive = true;
  EXPECT_FALSE(Active(101));
  isBuildModeActive = false;
  EXPECT_TRUE(Active(101));
}

TEST_F(Compass, ALocationTakesTheCameraThereClosesThePanelAndTheIndicatorFollowsOnArrival) {
  player.Tap("toggle");
  EXPECT_TRUE(*isCompassActive);
  player.Tap("market/marketButton");
  EXPECT_FALSE(*isCompassActive) << "at once";
  StepFor(1200ms);
  EXPECT_NEAR(world->ClubhouseCamera()->Position().X, 60, 0.5f);
  EXPECT_FALSE(Active(101));
  EXPECT_TRUE(Active(1));
  EXPECT_EQ(*presenter->Model->ActiveArea(), 101);

  // The back key closes an open panel.
  player.Tap("toggle");
  player.PressBack();
  EXPECT_FALSE(*isCompassActive);
}

}  // namespace
}  // namespace Testing
