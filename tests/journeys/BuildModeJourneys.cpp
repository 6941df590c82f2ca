// Build mode by long presses, taps and drags on the clubhouse's furniture, against the real server.

#include "clubhouse/buildmode/IItemSwapMenuPresenter.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "engine/core/DynamicInjection.h"
#include "platform/world/Camera.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;

struct BuildMode : Journey {
  BuildMode() {
    Arrive();
    player.WaitFor("world");
    if (StepUntil([&] { return player.Sees("gameAnnouncement"); }, 6s)) {
      player.WaitUntilGone("itemProgressToast", 10s);
      player.Tap("gameAnnouncement/close");
      player.WaitUntilGone("gameAnnouncement");
    }
    StepFor(1s);
  }

  static IWorldMapPresenter& World() { return Get<IWorldMapPresenter>(); }
  static Camera& TheCamera() { return *World().ClubhouseCamera(); }
  static bool IsBuilding() {
    return *Engine::DynamicInjection::TryResolve<IClubhouseHudPresenter>()->IsBuildModeActive();
  }

  /// The middle of the furniture on the spot, on the screen.
  Vector2 ItemOn(std::string_view spot) const {
    return player.WaitFor(spot)->GetComponentInChildren<ClubItemView>()->GetNode().ScreenRect().Center();
  }

  /// Holds the furniture until build mode comes on.
  void EnterOn(std::string_view spot) {
    LookAt(spot);
    StepFor(1s);
    player.Hold(ItemOn(spot), 1200ms);
    ASSERT_TRUE(StepUntil([] { return IsBuilding(); }, 2s));
    player.WaitFor("swapMenu/swapMenuEntry");
    StepFor(1s);
  }
};

TEST_F(BuildMode, ALongPressOnFurnitureOpensTheMenuOnItsSpotAndZoomsIn) {
  EnterOn("spot_91");
  player.Screenshot("buildmode-menu");
  EXPECT_NEAR(TheCamera().OrthographicSize(), 4.5f, 0.01f);
}

}  // namespace
}  // namespace Testing
