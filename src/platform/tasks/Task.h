#pragma once

#include <utility>
#include <vector>

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/TaskState.h"

namespace Platform {

template <class T>
class TaskCompletionSource;

template <class T>
struct TaskPromise;

/// Work that starts at once and runs on the main thread, from wait to wait. The handle may be dropped, copied and
/// awaited any number of times.
///
/// A coroutine belongs to its object (or to a Lifetime given as its first argument), and is not resumed once that
/// is gone; whoever awaits it then gets an OperationCanceledException. An exception that nobody awaits is logged.
/// Coroutines take their arguments by value and are never capturing lambdas.
template <class T = void>
class Task {
 public:
  using promise_type = TaskPromise<T>;

  /// No task at all: it counts as completed, and `Task<>()` may be awaited.
  Task() = default;

  bool IsCompleted() const { return !_state || _state->IsFinished(); }
  bool IsCompletedSuccessfully() const { return _state && _state->HasSucceeded(); }

  /// The result of a completed task; throws what the task threw.
  T Result() const {
    if constexpr (std::is_void_v<T>) {
      if (!_state) return;
    }
    if (!_state || !_state->IsFinished()) throw std::logic_error("The task has no result yet");
    _state->ThrowIfFailed();
    if constexpr (std::is_copy_constructible_v<T>) {
      return *static_cast<TaskResult<T>&>(*_state).Value;
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(*static_cast<TaskResult<T>&>(*_state).Value);
    }
  }

  /// The same task without its result.
  Task<> Untyped() const { return Task<>(_state); }

  struct Awaiter;
  Awaiter operator co_await() const { return {*this}; }

 private:
  template <class>
  friend class Task;
  friend class TaskCompletionSource<T>;
  friend struct TaskPromise<T>;
  friend struct Completion;

  explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

  std::shared_ptr<TaskState> _state;
};

template <class T>
struct Task<T>::Awaiter {
  bool await_ready() const { return !Awaited._state; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) const {
    return Awaited._state->AddWaiter(waiter.promise().State());
  }
  T await_resume() const { return Awaited.Result(); }

  Task Awaited;
};

/// `co_await Completion{task}` waits for a task without taking its result or its exception.
struct Completion {
  bool await_ready() const { return !Awaited._state; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) const {
    return Awaited._state->AddWaiter(waiter.promise().State());
  }
  void await_resume() const {}

  Task<> Awaited;
};

template <class T>
struct TaskPromise : PromiseBase {
  template <class... Args>
  explicit TaskPromise(const Args&... args)
      : PromiseBase(new TaskResult<T>, std::coroutine_handle<TaskPromise>::from_promise(*this), OwnerAmong(args...)) {}

  Task<T> get_return_object() { return Task<T>(_state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  void return_value(T value) {
    static_cast<TaskResult<T>&>(*_state).Value.emplace(std::move(value));
    _state->Succeed();
  }
};

template <>
struct TaskPromise<void> : PromiseBase {
  template <class... Args>
  explicit TaskPromise(const Args&... args)
      : PromiseBase(new TaskResult<void>, std::coroutine_handle<TaskPromise>::from_promise(*this),
                    OwnerAmong(args...)) {}

  Task<> get_return_object() { return Task<>(_state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  void return_void() { _state->Succeed(); }
};

/// A task that is completed by hand, which resumes its waiters on the spot. Copies share one task, and only the
/// first outcome counts.
template <class T = void>
class TaskCompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsCompleted() const { return _state->IsFinished(); }

  template <class... Value>
  bool TrySetResult(Value&&... value) const {
    if (IsCompleted()) return false;
    if constexpr (!std::is_void_v<T>) static_cast<TaskResult<T>&>(*_state).Value.emplace(std::forward<Value>(value)...);
    _state->Succeed();
    return Finish();
  }

  bool TrySetException(std::exception_ptr error) const {
    if (IsCompleted()) return false;
    _state->Fail(std::move(error));
    return Finish();
  }

  bool TrySetCanceled() const { return !IsCompleted() && Finish(); }

 private:
  bool Finish() const {
    // A waiter may destroy this source.
    std::shared_ptr(_state)->Finish();
    return true;
  }

  std::shared_ptr<TaskState> _state{static_cast<TaskState*>(new TaskResult<T>)};
};

/// A task that is already done, for a function that returns a task but has nothing to wait for.
template <class T>
Task<T> FromResult(T value) {
  TaskCompletionSource<T> source;
  source.TrySetResult(std::move(value));
  return source.GetTask();
}

/// Waits for all of them, then throws what the first failed one threw.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Results>
Task<> WhenAll(Task<Results>... tasks) {
  return WhenAll(std::vector<Task<>>{tasks.Untyped()...});
}

/// The index of the first task to complete, in whatever way. The others go on.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

/// Whether the task completes, in whatever way, before the time is up. It goes on either way.
Task<bool> CompletesWithin(Task<> task, Seconds limit, TimeKind kind = TimeKind::Scaled);

/// The task's result, or a TimeoutException if it takes too long. The task goes on either way.
template <class T>
Task<T> TimeoutAfter(Task<T> task, Seconds limit, TimeKind kind = TimeKind::Scaled) {
  if (!co_await CompletesWithin(task.Untyped(), limit, kind)) throw TimeoutException();
  co_return task.Result();
}

/// Whether the task completes, in whatever way, before the token is cancelled.
Task<bool> CompletesBefore(Task<> task, CancellationToken token);

/// The task's result, or an OperationCanceledException once the token is cancelled. The task goes on either way.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  if (!co_await CompletesBefore(task.Untyped(), std::move(token))) throw OperationCanceledException();
  co_return task.Result();
}

}  // namespace Platform
