#pragma once

#include <memory>

#include "platform/core/Callback.h"
#include "platform/core/Time.h"

namespace Platform {

/// The handle of a delayed or repeated call. The call ends with its action's owner; dropping the handle does not
/// end it.
class ScheduledCall {
 public:
  ScheduledCall() = default;

  bool IsRunning() const;
  /// Time since the start, or since the latest repetition.
  Seconds Elapsed() const;
  void Cancel();

 private:
  friend ScheduledCall After(Seconds delay, Action action, TimeKind kind);
  friend ScheduledCall Every(Seconds interval, Action action, TimeKind kind);
  struct State;

  ScheduledCall(Seconds interval, bool repeats, Action action, TimeKind kind);

  std::shared_ptr<State> _state;
};

/// Calls the action once, in the first update at which the delay has passed.
ScheduledCall After(Seconds delay, Action action, TimeKind kind = TimeKind::Scaled);
/// Calls the action after each interval, at most once a frame.
ScheduledCall Every(Seconds interval, Action action, TimeKind kind = TimeKind::Scaled);

}  // namespace Platform
