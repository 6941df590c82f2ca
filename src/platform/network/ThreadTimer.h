#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/Callback.h"
#include "platform/core/Time.h"
#include "platform/network/Traffic.h"

namespace Platform {

/// Calls an action on a thread of its own: at once, and then after each period of unscaled time.
///
/// The periods are those of the frame loop's clock. A test can therefore step them, and a stall of the main thread,
/// in which no answer can be read either, does not count. Made and destroyed on the main thread.
class ThreadTimer {
 public:
  ThreadTimer(Seconds period, Action action);
  /// Waits for a call that is running.
  ~ThreadTimer();

  /// No call begins after this. For any thread, the timer's own too.
  void Stop();

 private:
  void Fire();
  void Run();

  const Action _action;
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _due = false;
  bool _stopped = false;
  std::optional<Traffic::BackgroundWork> _work;
  Scope _ticking;
  std::thread _thread;
};

}  // namespace Platform
