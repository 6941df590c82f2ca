/*
 * Keeps the outcome of a task and its waiters, and decides whether a suspended coroutine may go
 * on. A coroutine that waits enters one shared list, and a sweep over that list destroys the
 * frames that may no longer run. Destroying a frame destroys its promise, which finishes the state
 * and so resumes the waiters, just as a normal end does.
 */
#include "platform/tasks/TaskState.h"

#include <utility>

#include "platform/core/EngineLog.h"
#include "platform/tasks/Cancellation.h"

namespace Platform {
namespace {

/// Every coroutine that has waited and was not finished at the latest sweep.
std::vector<std::shared_ptr<TaskState>>& Suspended() {
  static auto* const states = new std::vector<std::shared_ptr<TaskState>>;
  return *states;
}

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TaskState::TaskState() = default;

TaskState::~TaskState() {
  if (_error && !_observed && !IsCancellation(_error)) EngineLog::Exception(_error);
}

void TaskState::Finish() {
  _finished = true;
  _frame = nullptr;
  _parent = nullptr;
  // Neither Succeed nor Fail was called, as when a frame is destroyed in mid-wait or
  // TrySetCanceled is used.
  if (!_succeeded && !_error) _error = std::make_exception_ptr(OperationCanceledException());
  for (const auto& waiter : std::exchange(_waiters, {})) waiter->Resume();
}

void TaskState::ThrowIfFailed() {
  _observed = true;
  if (_error) std::rethrow_exception(_error);
}

void TaskState::Attach(std::coroutine_handle<> frame, Lifetime owner) {
  _frame = frame;
  _owner = std::move(owner);
}

bool TaskState::MayRun() const {
  return _frame && !_stopped && _owner.IsAlive() && (!_run || _run->IsAlive()) && (!_parent || _parent->MayRun());
}

void TaskState::Resume() {
  if (MayRun()) _frame.resume();
}

void TaskState::DestroyFrame() {
  // The handle is cleared first, because the promise's destructor calls Finish from inside
  // destroy().
  if (_frame) std::exchange(_frame, nullptr).destroy();
}

void TaskState::Suspend() {
  if (!std::exchange(_listed, true)) Suspended().push_back(shared_from_this());
}

bool TaskState::AddWaiter(TaskState& waiter) {
  // False lets the waiter go straight on. One that may not run stays suspended and listed instead,
  // so that CancelOrphans destroys it.
  if (_finished && waiter.MayRun()) return false;
  waiter.Suspend();
  if (!_finished) _waiters.push_back(waiter.shared_from_this());
  return true;
}

bool TaskState::CancelOrphans() {
  bool any = false;
  // By index: a cancellation resumes waiters, which may start more tasks.
  for (std::size_t i = 0; i < Suspended().size(); ++i) {
    // This refers to the state and not to its slot, so it stays valid when the list grows.
    TaskState& state = *Suspended()[i];
    if (state._frame && !state.MayRun()) {
      state.DestroyFrame();
      any = true;
    }
  }
  for (auto& state : std::exchange(Suspended(), {})) {
    if (!state->_finished) Suspended().push_back(std::move(state));
  }
  return any;
}

void TaskState::StopAll() {
  for (const auto& state : Suspended()) state->Stop();
}

bool TaskState::AnySuspended() { return !Suspended().empty(); }

PromiseBase::PromiseBase(TaskState* state, std::coroutine_handle<> frame, Lifetime owner) : _state(state) {
  _state->Attach(frame, std::move(owner));
}

PromiseBase::~PromiseBase() { _state->Finish(); }

}  // namespace Platform
