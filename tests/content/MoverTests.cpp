// The map's walkers, cars and boats, as the town's template moves them.

#include <QQuickItem>

#include "platform/scene/Node.h"
#include "support/stage/StageTest.h"

namespace Testing {
namespace {

using testing::UnorderedElementsAre;

struct Movers : StageTest {
  /// Shows a walker that comes back along its path and a car that starts its path again, as the map declares them,
  /// each noting down what it says of its leg, footstep and heading; and something that always moves, as the map has:
  /// while nothing but waits runs, Qt waits for them on a timer of the system's clock, which stepped frames never
  /// reach.
  void SetUp() override {
    constexpr std::string_view noting = R"(
      property var steps: []
      property var turns: []
      onStepChanged: steps.push(step)
      onLegChanged: turns.push("leg " + leg)
      onHeadingChanged: turns.push("heading " + heading + " on leg " + leg))";
    Show(fmt::format(R"(import "file://{}"
      Item {{
        Mover {{
          objectName: "walker"; points: [Qt.point(0, 0), Qt.point(300, 400), Qt.point(80, 400)]
          speed: 10; pause: 1; mirrored: heading < 0
          Item {{ x: -30; y: -98; width: 60; height: 108 }}
          {}
        }}
        Mover {{
          objectName: "car"; points: [Qt.point(0, 0), Qt.point(0, 260), Qt.point(-300, -140)]
          speed: 20; backAndForth: false; pause: 2
          Item {{ x: -84; y: -84; width: 168; height: 132 }}
          {}
        }}
        Item {{ NumberAnimation on rotation {{ from: 0; to: 360; duration: 1000; loops: Animation.Infinite }} }}
      }})",
                     (Paths::Content() / "templates/Clubhouse").string(), noting, noting));
  }

  QQuickItem& The(const char* name) { return player.Find(name)->Item(); }
  /// Where it stands and which way it faces after that much more of its travel.
  std::string After(Seconds time, const char* name) {
    StepFor(time);
    QQuickItem& mover = The(name);
    return fmt::format("({:.0f}, {:.0f}) leg {} heading {}{}", mover.x(), mover.y(), mover.property("leg").toInt(),
                       mover.property("heading").toInt(), mover.property("mirrored").toBool() ? " mirrored" : "");
  }
  std::vector<std::string> Said(const char* name, const char* what) {
    std::vector<std::string> said;
    for (const QVariant& line : The(name).property(what).toList()) said.push_back(line.toString().toStdString());
    return said;
  }
};

TEST_F(Movers, GoAlongTheirPathsAtTheirSpeedAndWaitAtTheEnds) {
  // The walker: 500 units right and down to the bend, then 220 left to the end, at 10 a second; a second's wait; the
  // same way back, and a second's wait. It faces the way that it goes, there and back, and while it waits it faces the
  // way that it came.
  EXPECT_EQ(After(25s, "walker"), "(150, 200) leg 0 heading 1") << "out, going right";
  EXPECT_EQ(After(35s, "walker"), "(200, 400) leg 1 heading -1 mirrored") << "out past the bend, going left";
  EXPECT_EQ(After(12.5s, "walker"), "(80, 400) leg 1 heading -1 mirrored") << "waiting at the end";
  EXPECT_EQ(After(11.5s, "walker"), "(190, 400) leg 1 heading 1") << "on its way back, going right";
  EXPECT_EQ(After(40s, "walker"), "(126, 168) leg 0 heading -1 mirrored") << "back past the bend, going left";
  EXPECT_EQ(After(21.5s, "walker"), "(0, 0) leg 0 heading -1 mirrored") << "waiting at the start";
  EXPECT_EQ(After(5s, "walker"), "(27, 36) leg 0 heading 1") << "out again";
}

TEST_F(Movers, ThatStartAgainJumpBackToTheStartAfterTheirWait) {
  // The car: 260 units down, then 500 up to the left, at 20 a second; two seconds' wait; then from the start again.
  EXPECT_EQ(After(10s, "car"), "(0, 200) leg 0 heading 1");
  EXPECT_EQ(After(10s, "car"), "(-84, 148) leg 1 heading -1");
  EXPECT_EQ(After(19s, "car"), "(-300, -140) leg 1 heading -1") << "waiting at the end";
  EXPECT_EQ(After(2s, "car"), "(0, 20) leg 0 heading 1") << "from the start again";
  // Its jump back to the start is no way that it goes: it faces along its first leg from the frame that it lands.
  const auto onLeg = [&](int leg) { return [&, leg] { return The("car").property("leg").toInt() == leg; }; };
  ASSERT_TRUE(StepUntil(onLeg(1), 40s));
  ASSERT_TRUE(StepUntil(onLeg(0), 40s));
  EXPECT_EQ(The("car").property("heading").toInt(), 1) << "landed at the start";
}

TEST_F(Movers, SayTheirLegFootstepAndHeadingOnlyWhenTheyChange) {
  StepFor(145.5s);
  // Out and back once: a footstep every 22 units of its path, which it counts down coming back.
  std::vector<std::string> steps;
  for (int step = 1; step <= 720 / 22; ++step) steps.push_back(std::to_string(step));
  for (int step = 720 / 22 - 1; step >= 0; --step) steps.push_back(std::to_string(step));
  EXPECT_EQ(Said("walker", "steps"), steps);
  // It turns at the bend, both ways, and at the end, where it starts back: the leg that it is on when it turns is said
  // by then. Which of the two it says first in a frame is not for a template to rely on.
  EXPECT_THAT(Said("walker", "turns"), UnorderedElementsAre("leg 1", "heading -1 on leg 1", "heading 1 on leg 1",
                                                            "leg 0", "heading -1 on leg 0"));
}

}  // namespace
}  // namespace Testing
