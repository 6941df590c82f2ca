// The clubhouse's map, by drags, pinches, the wheel and taps, against the real server.

#include "clubhouse/characters/CharacterAnimations.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/map/InputTapSystem.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "platform/host/Screen.h"
#include "platform/world/Camera.h"
#include "support/journey/Journey.h"

using Plumtide::Scenes::Clubhouse::UI::Components::Map::IInputSystem;
using Plumtide::Scenes::Clubhouse::UI::Components::Map::Domain::Hits;

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Clubhouse;

// The constructor does the arriving, so every test body starts with the map reached. The world and
// its camera are looked up at each call, not kept.
struct Clubhouse : Journey {
  Clubhouse() { ArriveAtTheMap(); }

  static IWorldMapPresenter& World() { return Get<IWorldMapPresenter>(); }
  static Camera& TheCamera() { return *World().ClubhouseCamera(); }
  static Vector2 Middle() { return Screen::Size() / 2; }

  /// Those of the layout.
  static Rect Bounds() { return {{-24, -20}, {60, 33}}; }
  // The second pair in Bounds() is a size, so the edges lie at x -24 and 36 and y -20 and 13. This
  // reads the view of the current frame, so let the camera come to rest first; the 0.01 takes up
  // float rounding.
  static void ExpectViewWithinBounds() {
    const Rect view = TheCamera().View();
    const Rect bounds = Bounds();
    EXPECT_GE(view.Min.X, bounds.Min.X - 0.01f);
    EXPECT_GE(view.Min.Y, bounds.Min.Y - 0.01f);
    EXPECT_LE(view.Max().X, bounds.Max().X + 0.01f);
    EXPECT_LE(view.Max().Y, bounds.Max().Y + 0.01f);
  }
  /// Lets the dampened camera come to rest.
  static void Settle() { StepFor(1500ms); }

  // Holds only for the camera as it stands: ask again after anything that pans or zooms.
  Vector2 OnScreen(std::string_view path) { return TheCamera().WorldToScreen(player.WaitFor(path)->Position()); }
};

TEST_F(Clubhouse, TheMapShowsBuiltRoomsBrightAndLockedOnesDusty) {
  player.Screenshot("clubhouse");
  EXPECT_TRUE(player.Sees("section_Lounge/dust"));
  EXPECT_FALSE(player.Sees("section_BingoHall/dust"));
  // The section's type comes first, then the spot's id: 9 and 91 are the hall's, the same numbers
  // the tap test expects.
  const Ref<ItemSpotView> lounge = World().GetItemSpotViewForId(10, 101);
  const Ref<ItemSpotView> hall = World().GetItemSpotViewForId(9, 91);
  // Asserted, since the colours are read through these pointers next.
  ASSERT_TRUE(lounge && lounge->ItemView() && hall && hall->ItemView());
  EXPECT_EQ(lounge->ItemColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(hall->ItemColor(), (Color{1, 1, 1, 1}));
}

TEST_F(Clubhouse, ADragPansTheMapAndNoDragLeavesItsBounds) {
  const Vector2 start = TheCamera().Position();
  // The map follows the finger, so a drag to the left moves the camera to the right.
  player.Drag(Middle(), Middle() + Vector2{-300, 0});
  Settle();
  EXPECT_GT(TheCamera().Position().X, start.X + 1);
  EXPECT_NEAR(TheCamera().Position().Y, start.Y, 0.05f);

  for (int drag = 0; drag < 6; ++drag) player.Drag(Middle(), Middle() + Vector2{-500, -300}, 150ms);
  Settle();
  ExpectViewWithinBounds();
  // The check of the bounds alone would pass for a camera that had never moved; this one shows
  // that the drags got as far as the right edge.
  EXPECT_NEAR(TheCamera().View().Max().X, Bounds().Max().X, 0.05f);
  player.Screenshot("clubhouse-east");
}

TEST_F(Clubhouse, APinchOrTheWheelZoomsBetweenItsLimits) {
  const float start = TheCamera().OrthographicSize();
  player.TurnWheel(Middle(), 3);
  Settle();
  const float zoomedIn = TheCamera().OrthographicSize();
  EXPECT_LT(zoomedIn, start);

  // Fingers closing from 400 to 200 zoom out. The result is compared with the zoomed-in size, as
  // the pinch need not undo the wheel exactly.
  player.Pinch(Middle(), 400, 200);
  Settle();
  EXPECT_GT(TheCamera().OrthographicSize(), zoomedIn);

  // 48 notches in all, so that the limit ends the zoom and not the last turn.
  for (int notches = 0; notches < 12; ++notches) player.TurnWheel(Middle(), -4);
  Settle();
  EXPECT_FLOAT_EQ(TheCamera().OrthographicSize(), CameraController::MaximumSize);
  // The view is largest here and has the least room within the bounds.
  ExpectViewWithinBounds();
  player.Screenshot("clubhouse-whole");

  for (int pinch = 0; pinch < 8; ++pinch) player.Pinch(Middle(), 150, 600);
  Settle();
  EXPECT_FLOAT_EQ(TheCamera().OrthographicSize(), CameraController::MinimumSize);
  ExpectViewWithinBounds();
}

TEST_F(Clubhouse, ATapReachesTheSectionOverTheItemsInIt) {
  auto& input = Get<IInputSystem>();
  std::vector<int> sections;
  std::vector<int> spots;
  const Object listener;
  // Kept under a name because the same callback is handed back to unregister it.
  const Callback<void(Hits<CustomizableSectionView>)> onSection{&listener, [&](Hits<CustomizableSectionView> hits) {
                                                                  for (const auto& hit : hits) {
                                                                    sections.push_back(hit->SectionType());
                                                                  }
                                                                }};
  // The higher number is served first: at 2 the sections take a tap before the items at 1.
  input.RegisterTapableComponent<CustomizableSectionView>(onSection, 2);
  // Above build mode's, which takes the taps on club items, and below the sections'.
  input.RegisterTapableComponent<ClubItemView>({&listener,
                                                [&](Hits<ClubItemView> hits) {
                                                  for (const auto& hit : hits) spots.push_back(hit->SpotView->Id());
                                                }},
                                               1);

  LookAt("section_Lounge");
  // Beside its lock, whose taps go to the HUD.
  player.TapAt(OnScreen("lock_Lounge") + Vector2{130, 0});
  LookAt("spot_91");
  // Worked out after the camera has moved to the spot, and used again below, so nothing may move
  // the camera before the last tap.
  const Vector2 chairs =
      player.WaitFor("spot_91")->GetComponentInChildren<ClubItemView>()->GetNode().ScreenRect().Center();
  player.TapAt(chairs);
  // One entry for each tap, in order: the lounge is 10 and the hall 9. The second tap was on an
  // item, yet its listener heard nothing.
  EXPECT_THAT(sections, testing::ElementsAre(10, 9));
  EXPECT_TRUE(spots.empty());

  input.UnregisterTapableComponent<CustomizableSectionView>(onSection);
  // With the sections' listener gone, the same tap falls through to the item.
  player.TapAt(chairs);
  EXPECT_THAT(spots, testing::ElementsAre(91));
  // Starts on the item too, but a drag is no tap, so the list stays as it was.
  player.Drag(chairs, chairs + Vector2{0, 200});
  EXPECT_THAT(spots, testing::ElementsAre(91));
}

TEST_F(Clubhouse, TheWholeMapFitsInAWideView) {
  // 16.5 is half the 33 units of the bounds' height, so the view is as tall as the map.
  World().ClubhouseCameraController()->SetOrthograpicSize(16.5f, 0s);
  World().ClubhouseCameraController()->DisableMoveOverride = true;
  TheCamera().SetPosition(Bounds().Center());
  StepFor(1s);
  player.Screenshot("clubhouse-map");

  // Every room of the clubhouse and every district of the town is on the screen, with the map all around them.
  const Rect screen{{0, 0}, Screen::Size()};
  std::vector<Vector2> places;
  for (const auto& section : World().AllSectionViews()) places.push_back(section->GetNode().ScreenPosition());
  for (const auto& area : World().TownAreas()) places.push_back(area->GetNode().ScreenPosition());
  // Keeps the loop below from passing on an empty or short list.
  ASSERT_GE(places.size(), 12u);
  for (const Vector2 place : places) EXPECT_TRUE(screen.Contains(place)) << place.X << ", " << place.Y;
  ExpectViewWithinBounds();
}

TEST_F(Clubhouse, ARoomSeenCloseIsSharpAndSomebodyStandsByItsFurniture) {
  EXPECT_GE(player.WaitFor("world")->GetComponentsInChildren<AnimationCharacterComponent>().size(), 1u);
  LookAt("section_BingoHall");
  // The hall's place on the screen is worked out anew for each turn, as zooming can shift it.
  for (int notches = 0; notches < 10; ++notches) player.TurnWheel(OnScreen("section_BingoHall"), 3);
  Settle();
  player.Screenshot("clubhouse-room");
  EXPECT_FLOAT_EQ(TheCamera().OrthographicSize(), CameraController::MinimumSize);
}

}  // namespace
}  // namespace Testing
