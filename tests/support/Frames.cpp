/*
 * Advances time one frame at a time: StepFor and StepUntil both go through StepFrames, which
 * raises the event and then steps the loop or calls the replacement.
 */
#include "support/Frames.h"

namespace Testing {

Event<>& BeforeEachFrame() {
  static Event<> event;
  return event;
}

namespace {

std::function<void(Seconds)>& Pass() {
  static std::function<void(Seconds)> pass;
  return pass;
}

}  // namespace

void LetFramesPass(std::function<void(Seconds frameLength)> pass) { Pass() = std::move(pass); }

void StepFrames(int count, Seconds frameLength) {
  for (int i = 0; i < count; ++i) {
    BeforeEachFrame().Raise();
    if (Pass()) {
      Pass()(frameLength);
    } else {
      FrameLoop::Step(frameLength);
    }
  }
}

void StepFor(Seconds duration, Seconds frameLength) {
  // The deadline is in unscaled time, so a changed time scale does not alter how many frames pass.
  for (const Deadline end(duration, TimeKind::Unscaled); !end.HasPassed();) StepFrames(1, frameLength);
}

bool StepUntil(const std::function<bool()>& condition, Seconds limit, Seconds frameLength) {
  // The condition is tested before the deadline, so one that already holds succeeds without a
  // step, even with a limit of zero.
  for (const Deadline end(limit, TimeKind::Unscaled); !condition(); StepFrames(1, frameLength)) {
    if (end.HasPassed()) return false;
  }
  return true;
}

}  // namespace Testing
