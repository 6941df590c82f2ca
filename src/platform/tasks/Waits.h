#pragma once

// What a task or routine can `co_await` besides another task. Each wait lasts into a later frame at least, except
// for `EndOfFrame` and `NextPhase`; a cancelled token makes it throw OperationCanceledException.

#include <optional>
#include <tuple>
#include <utility>

#include "platform/core/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Platform {

/// A wait that the frame loop looks at once a frame, in the order in which the waits began.
class [[nodiscard]] Wait {
 public:
  Wait(Phase phase, int frames, std::optional<Deadline> deadline, CancellationToken token);
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;
  virtual ~Wait();

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    Begin(waiter.promise().State());
  }
  void await_resume() const;

  /// For the frame loop.
  static void ResumeDue(Phase phase);

 protected:
  virtual bool IsOver() { return !_deadline || HasTimedOut(); }
  bool HasTimedOut() const { return _deadline && _deadline->HasPassed(); }

 private:
  void Begin(TaskState& waiter);
  bool Poll();

  Phase _phase;
  std::int64_t _firstFrame;
  std::optional<Deadline> _deadline;
  CancellationToken _token;
  std::exception_ptr _error;
};

/// Gives true when the condition was met, false when the time ran out first.
template <class Condition>
class [[nodiscard]] ConditionWait final : public Wait {
 public:
  ConditionWait(Condition condition, bool wanted, std::optional<Deadline> limit, CancellationToken token)
      : Wait(Phase::Update, 1, limit, std::move(token)), _condition(std::move(condition)), _wanted(wanted) {}

  bool await_resume() const {
    Wait::await_resume();
    return _met;
  }

 private:
  bool IsOver() override {
    _met = static_cast<bool>(_condition()) == _wanted;
    return _met || HasTimedOut();
  }

  Condition _condition;
  bool _wanted;
  bool _met = false;
};

Wait Delay(Seconds duration, CancellationToken token = {});
Wait DelayUnscaled(Seconds duration, CancellationToken token = {});
Wait DelayFrames(int frames, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});
/// The next time that the phase comes round, which may be in this frame.
Wait NextPhase(Phase phase, CancellationToken token = {});
Wait EndOfFrame(CancellationToken token = {});

/// The condition is asked only while the waiting coroutine lives, so it may capture by reference.
template <class Condition>
ConditionWait<Condition> WaitUntil(Condition condition, CancellationToken token = {}) {
  return {std::move(condition), true, std::nullopt, std::move(token)};
}

/// `if (!co_await WaitUntil(condition, 2s))` tells that the time ran out.
template <class Condition>
ConditionWait<Condition> WaitUntil(Condition condition, Seconds limit, CancellationToken token = {}) {
  return {std::move(condition), true, Deadline(limit), std::move(token)};
}

template <class Condition>
ConditionWait<Condition> WaitWhile(Condition condition, CancellationToken token = {}) {
  return {std::move(condition), false, std::nullopt, std::move(token)};
}

/// Completes with the event's next argument (with nothing, for an `Event<>`; with a tuple of them, for an event of
/// several). Call it before whatever raises the event, and await it afterwards.
Task<> NextRaise(Lifetime owner, const Event<>& event);

template <class T>
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the event is read before the first wait only
Task<T> NextRaise(Lifetime owner, const Event<T>& event) {
  const Scope listening(owner);
  const TaskCompletionSource<T> raised;
  event.Subscribe(listening, [raised](const T& value) { raised.TrySetResult(value); });
  co_return co_await raised.GetTask();
}

/// `const auto [card, cell] = co_await NextRaise(this, Placed);`
template <class First, class Second, class... Rest>
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the event is read before the first wait only
Task<std::tuple<First, Second, Rest...>> NextRaise(Lifetime owner, const Event<First, Second, Rest...>& event) {
  using Arguments = std::tuple<First, Second, Rest...>;
  const Scope listening(owner);
  const TaskCompletionSource<Arguments> raised;
  event.Subscribe(listening, [raised](const First& first, const Second& second, const Rest&... rest) {
    raised.TrySetResult(Arguments(first, second, rest...));
  });
  co_return co_await raised.GetTask();
}

}  // namespace Platform
