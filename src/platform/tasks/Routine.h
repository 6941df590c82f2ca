#pragma once

#include "platform/tasks/Waits.h"

namespace Platform {

/// A coroutine that can be stopped from outside. Unlike a Task it does nothing until `Routines::Start` or another
/// coroutine's `co_await` starts it, and a routine that is awaited stops together with the one that awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type : PromiseBase {
    template <class... Args>
    explicit promise_type(const Args&... args)
        : PromiseBase(new TaskResult<void>, std::coroutine_handle<promise_type>::from_promise(*this),
                      OwnerAmong(args...)) {}

    Routine get_return_object() { return Routine(_state); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    void return_void() { _state->Succeed(); }
  };

  Routine(Routine&&) noexcept = default;
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> parent) {
    return StartIn(parent.promise().State());
  }
  void await_resume() const { _state->ThrowIfFailed(); }

 private:
  friend class Routines;

  explicit Routine(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}
  void Start();
  bool StartIn(TaskState& parent);

  std::shared_ptr<TaskState> _state;
  bool _started = false;
};

/// One started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<TaskState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<TaskState> _state;
};

/// The routines of one owner. A routine that is stopped, also from inside itself, does not get past its next wait.
class Routines {
 public:
  explicit Routines(Lifetime owner) : _scope(std::move(owner)) {}

  /// Runs the routine up to its first wait.
  RoutineHandle Start(Routine routine);
  void StopAll() { _scope.Renew(); }

 private:
  Scope _scope;
};

}  // namespace Platform
