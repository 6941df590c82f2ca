/*
 * Drives the camera controller and the tap system with a simulated finger and checks where the
 * camera ends up and which callbacks run. The fixture builds one small world, and its
 * subscriptions append "moved" and "stopped" to a shared trace, so a test can check the order of
 * events by comparing text. Drags and taps go through the player, while pinches are raised
 * straight on the input signal. Fingers are placed in pixels and the camera in world units, so the
 * expected positions rest on converting one to the other.
 */
#include "clubhouse/ClubhouseInstaller.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/map/InputTapSystem.h"
#include "platform/host/Screen.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/stage/StageTest.h"

using Plumtide::Scenes::Clubhouse::UI::Components::Map::InputTapSystem;
using Plumtide::Scenes::Clubhouse::UI::Components::Map::Domain::Hits;

namespace Testing {
namespace {

using namespace Plumtide::Scenes::Clubhouse;
using testing::ElementsAre;

/// A camera of size 5 over bounds of 40 by 30 units, with a picture on the ground and a sign in its middle. Fingers
/// that come down on pop-ups (layer 5) never move it.
struct Map : StageTest {
  Map() {
    RegisterClubhouseViews();
    world = Show(R"(World {
      id: world
      View { type: "Platform::Listener"; widget: true }
      Item { id: camera
        View { type: "CameraController"; property var cameras: [world]; property Item cameraBounds: bounds
               property Item collider: lens; property Item audioListener: world; property real dampening: 10
               property var cameraMoveSortingLayerMask: ({ layerMask: 1 << 5 }) }
        Collider { id: lens; isTrigger: true } }
      Item { id: bounds; View { type: "CameraBounds"; property point position: Qt.point(0, 0); property point size: Qt.point(40, 30) } }
      Item { View { type: "InputTapSystem"; property Item camera: world; property real holdMoveDeadZone: 20 } }
      Picture { objectName: "square"; source: "Icons/coin.png"; x: -150; y: -150; width: 300; height: 300
                Collider { anchors.fill: parent } }
      Label { objectName: "sign"; text: "Sign"; x: -50; y: -50; width: 100; height: 100
              Collider { anchors.fill: parent } } })");
    controller = world->GetComponentInChildren<CameraController>();
    input = world->GetComponentInChildren<InputTapSystem>();
    controller->Moved().Subscribe(&stage, [this] { trace += "moved "; });
    controller->StoppedMoving().Subscribe(&stage, [this] { trace += "stopped "; });
  }

  Camera& TheCamera() const { return *controller->Camera(); }
  static Vector2 Middle() { return Screen::Size() / 2; }
  Action Note(std::string text) {
    return {&stage, [this, text] { trace += text + ' '; }};
  }

  Ref<Node> world;
  Ref<CameraController> controller;
  Ref<InputTapSystem> input;
  std::string trace;
};

TEST_F(Map, ADragPansTheMapByAsMuchAsTheFingerMovedAndATapDoesNot) {
  player.TapAt(Middle());
  StepFor(1s);
  EXPECT_FALSE(controller->HasDragged);
  EXPECT_EQ(TheCamera().Position(), (Vector2{}));

  // 72 pixels to the unit on a screen 720 high at size 5.
  player.Drag(Middle(), Middle() + Vector2{-144, 72});
  EXPECT_TRUE(controller->HasDragged);
  StepFor(2s);
  // The camera goes against the finger: 144 pixels to the left are 144 / 72 = 2 units to the
  // right, and +72 pixels in y are 1 unit down. The two seconds before this let the damped motion
  // settle.
  EXPECT_NEAR(TheCamera().Position().X, 2, 0.01f);
  EXPECT_NEAR(TheCamera().Position().Y, -1, 0.01f);
  EXPECT_EQ(trace.substr(0, 6), "moved ");
  EXPECT_TRUE(trace.ends_with("moved stopped "));
}

TEST_F(Map, AFingerLiftedAndPutDownElsewhereInOneFrameDragsOnAndNeverZooms) {
  player.Press(Middle() + Vector2{200, 0});
  for (int stroke = 0; stroke < 4; ++stroke) {
    const float from = stroke % 2 == 0 ? 200.0f : -200.0f;
    // With from at 200, step 1 puts the finger at 200 - 40 = 160 and step 9 at 200 - 360 = -160,
    // so it crosses the middle in steps of 40 pixels. The next stroke runs the same way back.
    for (int step = 1; step < 10; ++step) player.Move(Middle() + Vector2{from - from * step / 5, 0});
    // The finger lifts at the end of the stroke and comes down 40 pixels off in the same frame.
    // Taken for a second finger, it would turn the drag into a pinch and change the size.
    player.LiftAndPress(Middle() + Vector2{-from, 0}, Middle() + Vector2{-from, 40});
  }
  player.Move(Middle() + Vector2{100, 40});
  player.Move(Middle() + Vector2{0, 40});
  EXPECT_TRUE(controller->HasDragged);
  player.Release(Middle() + Vector2{0, 40});
  StepFor(2s);
  EXPECT_FLOAT_EQ(TheCamera().OrthographicSize(), 5);
}

TEST_F(Map, AFingerOnTheUiMovesTheCameraOnlyIfItsLayerIsNotInTheMask) {
  // The scene writes its mask as the number 1 << 5, so this test holds its meaning only while
  // PopUp keeps the value 5.
  ASSERT_EQ(static_cast<int>(SortingLayer::PopUp), 5);
  Show(R"(Item {
    SlabButton { objectName: "onPopUp"; x: 100; y: 100; Sorted { layer: "PopUp" } }
    SlabButton { objectName: "onScreen"; x: 100; y: 400; Sorted { layer: "Screen" } } })");
  const auto from = [&](std::string_view path) { return player.WaitFor(path)->ScreenRect().Center(); };

  player.Drag(from("onPopUp"), from("onPopUp") + Vector2{-144, 0});
  StepFor(2s);
  EXPECT_EQ(TheCamera().Position(), (Vector2{}));
  // Its lift still ends a touch that has kept the camera at rest.
  EXPECT_EQ(trace, "stopped ");

  trace.clear();
  player.Drag(from("onScreen"), from("onScreen") + Vector2{-144, 0});
  StepFor(2s);
  EXPECT_NEAR(TheCamera().Position().X, 2, 0.01f);
  EXPECT_TRUE(controller->HasDragged);
}

TEST_F(Map, AFrozenCameraIgnoresTheFingersAndAFocusMoveStaysWithinTheBounds) {
  controller->DisableMoveOverride = true;
  player.Drag(Middle(), Middle() + Vector2{-300, 0});
  StepFor(1s);
  EXPECT_EQ(TheCamera().Position(), (Vector2{}));

  bool arrived = false;
  // The override is still on: it holds off the fingers, not a move asked for in code. The target
  // lies far outside the bounds, yet the callback has to run once the camera reaches the nearest
  // point allowed.
  controller->MoveCameraToPosition({100, -100}, 500ms, {&stage, [&] { arrived = true; }});
  StepFor(1s);
  EXPECT_TRUE(arrived);
  // Size 5 is half the height of the view, and this is half its width. The bounds reach 20 units
  // to the right and 15 down, so the center stops at 20 - halfWidth and at -15 + 5 = -10. On a
  // screen twice as wide as high, halfWidth would be 10 and x would stop at 10.
  const float halfWidth = 5 * Screen::Size().X / Screen::Size().Y;
  EXPECT_NEAR(TheCamera().Position().X, 20 - halfWidth, 0.01f);
  EXPECT_NEAR(TheCamera().Position().Y, -10, 0.01f);
}

TEST_F(Map, APinchGoesHalfWayToItsFactorAndNeverBeyondTheLimits) {
  Input::Pinched().Raise(2.0f, Middle());
  StepFor(2s);
  // Factor 2 asks for a size of 5 / 2 = 2.5, and the camera goes half the way there, to 3.75.
  EXPECT_NEAR(TheCamera().OrthographicSize(), 5 * (1 + 0.5f) / 2, 0.01f);

  // Factor 0.5 asks for double the size, and half the way there is 1.5 times. Thirty of these in a
  // row would go far past the limit if nothing held them.
  for (int frame = 0; frame < 30; ++frame) {
    Input::Pinched().Raise(0.5f, Middle());
    StepFrames();
  }
  StepFor(2s);
  EXPECT_FLOAT_EQ(TheCamera().OrthographicSize(), CameraController::MaximumSize);
  const Rect view = TheCamera().View();
  EXPECT_GE(view.Min.Y, -15.01f);
  EXPECT_LE(view.Max().Y, 15.01f);

  // After a zoom tween the pinch starts from where the tween has left the camera.
  controller->SetOrthograpicSize(4.5f, 1s);
  StepFor(2s);
  EXPECT_NEAR(TheCamera().OrthographicSize(), 4.5f, 0.01f);
  Input::Pinched().Raise(2.0f, Middle());
  StepFor(2s);
  EXPECT_NEAR(TheCamera().OrthographicSize(), 4.5f * (1 + 0.5f) / 2, 0.01f);
}

// Build mode zooms while the clubhouse is frozen, as when delivered items are walked through.
TEST_F(Map, AZoomWhileTheCameraIsFrozenStaysWhenItThaws) {
  controller->DisableMoveOverride = true;
  controller->SetOrthograpicSize(4.5f, 800ms);
  StepFor(1s);
  controller->DisableMoveOverride = false;
  StepFor(2s);
  EXPECT_NEAR(TheCamera().OrthographicSize(), 4.5f, 0.01f);
  Input::Pinched().Raise(2.0f, Middle());
  StepFor(2s);
  // Starting from 4.5 gives 3.375. A start from 5, the size before the freeze, would give 3.75
  // instead.
  EXPECT_NEAR(TheCamera().OrthographicSize(), 4.5f * (1 + 0.5f) / 2, 0.01f);
}

TEST_F(Map, ATapGoesToTheHighestPriorityUnderTheFingerAndOfEqualOnesToTheFirst) {
  // Kept in a variable because unregistering takes the same callback again. It notes the number of
  // hits as well, which is 1 for the one picture.
  const Callback<void(Hits<Image>)> first{
      &stage, [&](Hits<Image> hits) { trace += "first" + std::to_string(hits.size()) + ' '; }};
  input->RegisterTapableComponent<Image>(first, 0);
  input->RegisterTapableComponent<Image>({&stage, [&](Hits<Image>) { trace += "second "; }}, 0);
  input->RegisterTapableComponent<Label>({&stage, [&](Hits<Label>) { trace += "sign "; }}, 1);
  // A point on the square but beside the sign, so that a tap here leaves the label's higher
  // priority out of play.
  const Vector2 corner = TheCamera().WorldToScreen({1.2f, 1.2f});

  player.TapAt(corner);
  player.TapAt(Middle());
  input->UnregisterTapableComponent<Image>(first);
  player.TapAt(corner);
  player.Drag(corner, corner + Vector2{200, 0});
  EXPECT_TRUE(trace.starts_with("first1 sign second moved ")) << trace;
}

TEST_F(Map, AHeldFingerPressesLongUnlessItMovesAway) {
  // Notes a word unless the trace already ends with it, so a callback that runs frame after frame
  // shows up once for each unbroken run.
  const auto note = [&](std::string text) {
    return Callback<void(Hits<Collider>, Finger)>{&stage, [this, text](Hits<Collider>, Finger) {
                                                    if (!trace.ends_with(text + ' ')) trace += text + ' ';
                                                  }};
  };
  // The callback for the completed press is the first argument but the last of these to run; the
  // words in the trace give the order in time.
  input->RegisterLongPressableComponent<Collider>(note("long"), note("down"), note("start"), note("hold"),
                                                  note("cancel"), 0);
  player.Hold(Middle(), 1200ms);
  EXPECT_EQ(trace, "down hold start hold long stopped ");

  trace.clear();
  player.Drag(Middle(), Middle() + Vector2{100, 0}, 200ms);
  EXPECT_EQ(trace.substr(0, 10), "down hold ");
  EXPECT_EQ(trace.find("cancel"), std::string::npos);
  EXPECT_EQ(input->LongPressThreshold(), 1s);
}

TEST_F(Map, TheBackKeyClicksAShownBackButtonOnly) {
  const Ref<Node> back = Show(R"(SlabButton { objectName: "back"; View { type: "BackButton" } })");
  back->GetComponent<Button>()->Clicked.Subscribe(&stage, Note("clicked"));
  player.PressBack();
  back->SetActive(false);
  StepFrames();
  player.PressBack();
  EXPECT_EQ(trace, "clicked ");
}

}  // namespace
}  // namespace Testing
