#pragma once

// What tasks and routines are made of. Game code needs Task.h, Routine.h and Waits.h only.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Object.h"

namespace Platform {

/// The outcome of a task, those who wait for it, and the coroutine that works on it if there is one.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState();
  virtual ~TaskState();

  bool IsFinished() const { return _finished; }
  bool HasSucceeded() const { return _finished && !_error; }
  void Succeed() { _succeeded = true; }
  void Fail(std::exception_ptr error) { _error = std::move(error); }
  /// Resumes those who wait. Without an outcome by now, the task counts as cancelled.
  void Finish();
  void ThrowIfFailed();

  void Attach(std::coroutine_handle<> frame, Lifetime owner);
  /// Makes the coroutine end with `run` too, or with the routine that it is nested in.
  void RunWithin(Lifetime run) { _run = std::move(run); }
  void NestIn(TaskState& parent) { _parent = parent.shared_from_this(); }
  void Stop() { _stopped = true; }
  /// Whether the coroutine may still be resumed.
  bool MayRun() const;
  void Resume();
  void DestroyFrame();

  /// Notes that the coroutine is about to wait.
  void Suspend();
  /// Lets `waiter` wait for this task. False if it can go straight on instead.
  bool AddWaiter(TaskState& waiter);

  /// Destroys the waiting coroutines that may not run any more, and tells whether there were any.
  static bool CancelOrphans();
  static void StopAll();
  static bool AnySuspended();

 private:
  std::coroutine_handle<> _frame;
  Lifetime _owner;
  std::optional<Lifetime> _run;
  std::shared_ptr<TaskState> _parent;
  std::vector<std::shared_ptr<TaskState>> _waiters;
  std::exception_ptr _error;
  bool _succeeded = false;
  bool _finished = false;
  bool _observed = false;
  bool _stopped = false;
  bool _listed = false;
};

template <class T>
struct TaskResult final : TaskState {
  std::optional<T> Value;
};

template <>
struct TaskResult<void> final : TaskState {};

/// The promise of every coroutine. It ties the coroutine to its first argument if that is an Object (as `*this` is)
/// or a Lifetime.
class PromiseBase {
 public:
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;

  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { _state->Fail(std::current_exception()); }
  TaskState& State() const { return *_state; }

 protected:
  PromiseBase(TaskState* state, std::coroutine_handle<> frame, Lifetime owner);
  ~PromiseBase();

  static Lifetime OwnerAmong() { return Lifetime::Forever(); }

  template <class First, class... Rest>
  static Lifetime OwnerAmong([[maybe_unused]] const First& first, const Rest&...) {
    if constexpr (std::is_convertible_v<const First*, const Object*>) {
      return &first;
    } else if constexpr (std::same_as<First, Lifetime>) {
      return first;
    } else {
      return Lifetime::Forever();
    }
  }

  std::shared_ptr<TaskState> _state;
};

}  // namespace Platform
