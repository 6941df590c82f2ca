// The clubhouse's map, by drags, the wheel and taps, against the real server.

#include "clubhouse/map/CameraController.h"
#include "clubhouse/map/InputTapSystem.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "platform/host/Screen.h"
#include "platform/world/Camera.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Clubhouse;

struct Clubhouse : Journey {
  static IWorldMapPresenter& World() { return Get<IWorldMapPresenter>(); }
  static Camera& TheCamera() { return *World().ClubhouseCamera(); }
  static Vector2 Middle() { return Screen::Size() / 2; }

  static Rect Bounds() { return {{-24, -20}, {60, 33}}; }
  static void ExpectViewWithinBounds() {
    const Rect view = TheCamera().View();
    const Rect bounds = Bounds();
    EXPECT_GE(view.Min.X, bounds.Min.X - 0.01f);
    EXPECT_GE(view.Min.Y, bounds.Min.Y - 0.01f);
    EXPECT_LE(view.Max().X, bounds.Max().X + 0.01f);
    EXPECT_LE(view.Max().Y, bounds.Max().Y + 0.01f);
  }
};

TEST_F(Clubhouse, TheMapShowsBuiltRoomsBrightAndLockedOnesDusty) {
  Arrive();
  player.WaitFor("world");
  StepFor(1s);
  player.Screenshot("clubhouse");
  EXPECT_TRUE(player.Sees("section_Lounge/dust"));
  EXPECT_FALSE(player.Sees("section_BingoHall/dust"));
}

}  // namespace
}  // namespace Testing
