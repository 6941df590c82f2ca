/*
 * Moves one point with tweens and, after each stretch of stepped time, checks where the point
 * stands and which callbacks have run. Mover is both target and owner of the tweens: its getter
 * and setter carry the values, and its Trace collects, in order, the words that the actions from
 * Note append. The last test evaluates curves and eases directly, with no tween or clock.
 */
#include <gmock/gmock.h>

#include "platform/math/Curve.h"
#include "platform/tweens/Tween.h"
#include "support/Frames.h"

namespace Testing {
namespace {

struct Mover final : Object {
  Vector2 Get() const { return Place; }
  void Set(Vector2 place) { Place = place; }
  Tween MoveTo(float x, Seconds duration) {
    return Tween::To<Vector2>({this, &Mover::Get}, {this, &Mover::Set}, {x, 0}, duration);
  }
  // The text is captured by value, so the action can run after the argument is gone. The space
  // after each text is why the expected traces end in one.
  Action Note(std::string text) {
    return {this, [=, this] { Trace += text + ' '; }};
  }

  Vector2 Place;
  std::string Trace;
};

struct Tweens : testing::Test {
  Mover mover;
};

TEST_F(Tweens, EaseOutAfterTheirDelayAndEndOnTheValue) {
  const Tween tween = mover.MoveTo(100, 1s).SetDelay(500ms).OnComplete(mover.Note("done")).OnKill(mover.Note("killed"));
  const Task<> finished = tween.Finished();
  StepFor(1s);
  // The delay takes 0.5 s of the first second, so the move is half done: the default ease gives 1
  // - 0.5 * 0.5 = 0.75 of the way.
  EXPECT_NEAR(mover.Place.X, 75, 0.01);
  StepFor(500ms);
  EXPECT_EQ(mover.Place.X, 100);
  EXPECT_EQ(mover.Trace, "done killed ");
  EXPECT_TRUE(finished.IsCompletedSuccessfully());
}

TEST_F(Tweens, CompleteOnlyWhenKilledWithCompletion) {
  mover.MoveTo(1, 1s).OnComplete(mover.Note("first")).Kill();
  mover.MoveTo(2, 1s).OnComplete(mover.Note("second")).Kill(true);
  mover.MoveTo(3, 1s).OnComplete(mover.Note("third"));
  // Ending the owner ends the third tween before it has moved, so neither 3 nor "third" shows
  // below.
  mover.EndLifetime();
  StepFor(2s);
  EXPECT_EQ(mover.Trace, "second ");
  EXPECT_EQ(mover.Place.X, 2);
}

TEST_F(Tweens, YoyoAtASpeedOnUnscaledTime) {
  Time::SetScale(0);
  // The speed replaces the 9 s: 20 units at 10 a second make 2 s for each loop. At 2.5 s the way
  // back has lasted 0.5 s, hence 20 - 5 = 15.
  mover.MoveTo(20, 9s)
      .SetSpeed(10)
      .SetLoops(2, LoopType::Yoyo)
      .SetEase(Ease::Linear)
      .SetTimeKind(TimeKind::Unscaled)
      .OnStepComplete(mover.Note("step"));
  StepFor(2500ms);
  EXPECT_NEAR(mover.Place.X, 15, 0.01);
  StepFor(1500ms);
  EXPECT_EQ(mover.Place.X, 0);
  EXPECT_EQ(mover.Trace, "step step ");
}

TEST_F(Tweens, ASequencePlaysBothWaysAndAgain) {
  Sequence sequence(&mover);
  sequence.AppendCallback(mover.Note("begin"))
      .Append(mover.MoveTo(10, 1s))
      .AppendInterval(1s)
      .AppendCallback(mover.Note("middle"))
      .Append(mover.MoveTo(30, 1s).SetEase(Ease::Linear))
      .SetAutoKill(false)
      .OnComplete(mover.Note("end"))
      .OnRewind(mover.Note("rewound"));

  StepFor(2500ms);
  // The second move runs from 2 s to 3 s and starts from the 10 that the first one reached, so its
  // middle is 20.
  EXPECT_NEAR(mover.Place.X, 20, 0.01);
  StepFor(1s);
  sequence.PlayBackwards();
  StepFor(1500ms);
  // Backwards from the end at 3 s, 1.5 s lead to 1.5 s, inside the interval between the moves.
  EXPECT_EQ(mover.Place.X, 10);
  StepFor(2s);
  EXPECT_EQ(mover.Place.X, 0);
  sequence.PlayForward().Complete();

  EXPECT_EQ(mover.Place.X, 30);
  // Callbacks inside the sequence stay silent on the way back, and Complete runs those it jumps
  // over.
  EXPECT_EQ(mover.Trace, "begin middle end rewound begin middle end ");
}

TEST_F(Tweens, APausedTweenPlayedBackwardsRewindsAtItsStart) {
  Tween tween = mover.MoveTo(10, 1s)
                    .SetAutoKill(false)
                    .OnPlay(mover.Note("play"))
                    .OnComplete(mover.Note("end"))
                    .OnRewind(mover.Note("rewound"))
                    .Pause();
  tween.PlayForward();
  StepFor(1500ms);
  tween.PlayBackwards();
  StepFor(1500ms);
  EXPECT_EQ(mover.Place.X, 0);
  EXPECT_FALSE(tween.IsPlaying());
  // Turned back halfway; then turned back before it moved, which neither plays nor rewinds it.
  tween.PlayForward();
  StepFor(500ms);
  tween.PlayBackwards();
  StepFor(1s);
  tween.PlayForward().PlayBackwards();
  StepFor(1s);
  EXPECT_EQ(mover.Place.X, 0);
  EXPECT_EQ(mover.Trace, "play end play rewound play rewound ");
}

TEST_F(Tweens, PunchesAndShakesReturnAndPathsPassTheirPoints) {
  mover.Place = {5, 5};
  Tween::Punch({&mover, &Mover::Get}, {&mover, &Mover::Set}, {3, 0}, 300ms);
  StepFor(100ms);
  // A punch is at its full 3 units after a third of its time.
  EXPECT_NEAR(mover.Place.X, 8, 0.01);
  StepFor(200ms);
  Tween::Shake({&mover, &Mover::Get}, {&mover, &Mover::Set}, 4, 500ms);
  StepFor(500ms);
  EXPECT_EQ(mover.Place, (Vector2{5, 5}));

  Tween::Path({&mover, &Mover::Get}, {&mover, &Mover::Set}, {{15, 15}, {25, 5}}, 2s, true).SetEase(Ease::Linear);
  StepFor(1s);
  EXPECT_LT(Distance(mover.Place, {15, 15}), 0.01);
}

TEST(Curves, FollowTheirKeysAndSlopes) {
  const Curve curve{{{0, 0, 0, 2}, {2, 1, 0, 0}}};
  // Between the keys, 2 s apart, the start slope adds 0.125 * 2 * 2 = 0.5 to the 0.5 from the end
  // value. Past the last key its value holds.
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(5), 1);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

}  // namespace
}  // namespace Testing
