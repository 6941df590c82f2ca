/*
 * Moves a tween through time. Update turns a frame into a step, of which the delay takes its share
 * first, and GoTo then places the time, shows the value and runs the callbacks. Show eases the
 * position within a loop and passes it to Apply and to the children, which are moved by GoTo in
 * turn. Callbacks may kill or restart the tween, so its state is checked again after them.
 */
#include "platform/tweens/TweenState.h"

#include <limits>
#include <ranges>

namespace Platform {
namespace {

// Keeps rounding in the sum of frame lengths from costing a frame.
constexpr double Margin = 1e-6;

}  // namespace

double TweenState::TotalLength() const {
  return Loops == Tween::Forever && Length > 0 ? std::numeric_limits<double>::infinity() : Length * std::abs(Loops);
}

int TweenState::LoopAt(double time) const {
  if (Length <= 0) return 0;
  // The very end belongs to the last loop: 6 seconds into three loops of 2 is loop 2 at position
  // 2, not loop 3 at 0.
  return time >= TotalLength() ? Loops - 1 : static_cast<int>(time / Length);
}

double TweenState::LoopPosition() const { return Elapsed - LoopAt(Elapsed) * Length; }

void TweenState::Update() {
  if (!Playing) return;
  double step = Time::Delta(Clock).count() * TimeScale;
  if (Backwards) return MoveTo(Elapsed - step);

  const double waiting = std::min(step, Delay - Waited);
  Waited += waiting;
  step -= waiting;
  if (Waited >= Delay) MoveTo(Elapsed + step);
}

void TweenState::MoveTo(double time) {
  BeginOnce();
  if (!std::exchange(Moving, true)) OnPlay();
  GoTo(time);
  if (!Playing) Moving = false;
}

void TweenState::BeginOnce() {
  if (std::exchange(Begun, true)) return;
  Begin();
  if (Speed) Length = Distance() / *Speed;
  OnStart();
}

void TweenState::GoTo(double time) {
  const auto keep = shared_from_this();
  BeginOnce();
  if (!IsActive()) return;

  // Without length, 0 is both start and end, so sign and direction decide.
  const bool atStart = Length > 0 ? time < Margin : time < 0 || Backwards;
  const bool atEnd = !atStart && time > TotalLength() - Margin;
  const bool wasAtStart = Elapsed == 0 && !Completed;
  const bool wasCompleted = std::exchange(Completed, atEnd);
  const int from = LoopAt(Elapsed);
  Elapsed = atStart ? 0 : atEnd ? TotalLength() : time;
  const int to = LoopAt(Elapsed);

  for (int loop = from; loop < to && IsActive(); ++loop) {
    Show(loop, Length);
    OnStepComplete();
    Show(loop + 1, 0);
  }
  Show(to, LoopPosition());
  OnUpdate();
  if (!IsActive()) return;

  // Comes before the callbacks, so that one which starts the tween again is not overruled.
  if (atEnd && !Backwards) Playing = false;
  if (atEnd && !wasCompleted) {
    OnStepComplete();
    OnComplete();
    // The callback may have started the tween again.
    if (Completed) Finished.TrySetResult();
    if (Completed && AutoKill) Kill();
  } else if (atStart) {
    if (Backwards) Playing = false;
    if (!wasAtStart) OnRewind();
  }
}

void TweenState::Show(int loop, double position) {
  if (!IsActive()) return;
  const float linear = Length > 0 ? static_cast<float>(position / Length) : Completed ? 1 : 0;
  const bool mirrored = Looping == LoopType::Yoyo && loop % 2 == 1;
  const float progress = Evaluate(Easing, mirrored ? 1 - linear : linear);
  Apply(progress);
  ShowChildren(progress * Length);
}

void TweenState::ShowChildren(double position) {
  const double previous = std::exchange(_shown, position);
  if (position >= previous && (position > 0 || Completed)) {
    for (const Child& child : std::vector(Children)) {
      if (!IsActive()) return;
      // The half margin completes a child without length despite rounding, while one with length
      // still counts as at its start.
      if (position > child.Start - Margin && !child.Tween->Completed)
        child.Tween->GoTo(position - child.Start + Margin / 2);
    }
    return;
  }
  // Latest first, so that where children share a value, the start of the earliest is what remains.
  for (const Child& child : Children | std::views::reverse) {
    const bool passed = position >= child.Start + child.Tween->TotalLength() && position > 0;
    if (child.Tween->Begun && !passed) child.Tween->GoTo(position > child.Start ? position - child.Start : -1);
  }
}

void TweenState::Kill() {
  if (std::exchange(Killed, true)) return;
  // Disposing of the updates may drop the last other hold on this state.
  const auto keep = shared_from_this();
  Updates.Dispose();
  for (const Child& child : Children) child.Tween->Kill();
  OnKill();
  Finished.TrySetResult();
}

}  // namespace Platform
