/*
 * Checks a shared state's deadline in each update and runs the action once it has passed. The
 * subscribed lambda holds that state too, so it does not depend on the handle.
 */
#include "platform/core/ScheduledCall.h"

#include "platform/core/FrameLoop.h"

namespace Platform {

struct ScheduledCall::State {
  Seconds Interval;
  Deadline Due;
  Subscription Updates;
};

ScheduledCall::ScheduledCall(Seconds interval, bool repeats, Action action, TimeKind kind)
    : _state(std::make_shared<State>(interval, Deadline(interval, kind))) {
  _state->Updates = FrameLoop::On(Phase::Update).Subscribe(action.Owner(), [state = _state, repeats, action, kind] {
    if (!state->Due.HasPassed()) return;
    if (repeats) {
      // Counts from the last due time, not from now, so lateness does not add up: a call due at 1
      // s that runs at 1.01 s is next due at 2 s.
      state->Due.Postpone(state->Interval);
      // After a stall, the missed calls are not made up for.
      if (state->Due.HasPassed()) state->Due = Deadline(state->Interval, kind);
    } else {
      // Ended before the action runs, so the action already finds the call finished.
      state->Updates.Dispose();
    }
    action();
  });
}

bool ScheduledCall::IsRunning() const { return _state && _state->Updates.IsActive(); }

Seconds ScheduledCall::Elapsed() const { return _state ? _state->Interval - _state->Due.Remaining() : Seconds(); }

void ScheduledCall::Cancel() {
  if (_state) _state->Updates.Dispose();
}

ScheduledCall After(Seconds delay, Action action, TimeKind kind) { return {delay, false, std::move(action), kind}; }

ScheduledCall Every(Seconds interval, Action action, TimeKind kind) {
  return {interval, true, std::move(action), kind};
}

}  // namespace Platform
