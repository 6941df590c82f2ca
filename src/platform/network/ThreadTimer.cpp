/*
 * The frame loop's clock only marks a call as due, and the timer's own thread makes it; one mutex
 * guards the flags between them. Due is a flag and not a count, so three periods that end during
 * one long call lead to one further call.
 */
#include "platform/network/ThreadTimer.h"

#include "platform/core/EngineLog.h"
#include "platform/core/ScheduledCall.h"

namespace Platform {

ThreadTimer::ThreadTimer(Seconds period, Action action) : _action(std::move(action)), _thread([this] { Run(); }) {
  Every(period, {_ticking, [this] { Fire(); }}, TimeKind::Unscaled);
  Fire();
}

ThreadTimer::~ThreadTimer() {
  Stop();
  _thread.join();
}

void ThreadTimer::Stop() {
  const std::scoped_lock lock(_mutex);
  _stopped = true;
  _changed.notify_one();
}

void ThreadTimer::Fire() {
  const std::scoped_lock lock(_mutex);
  if (_stopped) return;
  _due = true;
  if (!_work) _work.emplace();
  _changed.notify_one();
}

void ThreadTimer::Run() {
  std::unique_lock lock(_mutex);
  while (!_stopped) {
    if (!std::exchange(_due, false)) {
      _work.reset();
      _changed.wait(lock);
      continue;
    }
    // The action runs without the lock, so it may call Stop itself and Fire need not wait for it.
    lock.unlock();
    try {
      _action();
    } catch (...) {
      EngineLog::Exception(std::current_exception());
    }
    lock.lock();
  }
  _work.reset();
}

}  // namespace Platform
