#pragma once

#include <cstdint>

#include "framework/core/time/TickedPool.h"
#include "platform/core/Event.h"

namespace CV::Framework::Core::Timers {

/// Counts down to a second of the server's clock (see Epoch), and acts at most once in each second.
class ITimer {
 public:
  virtual ~ITimer() = default;

  virtual std::int64_t TimeLeft() const = 0;
  /// The callback is called once, at the first tick at or after the finish. It may start the timer again.
  virtual void StartTimer(std::int64_t finishTimestamp, Action callback) = 0;
  virtual void Tick(std::int64_t now) = 0;
  /// Drops the callback. The subscribers stay, so whoever puts a timer back unsubscribes from it.
  virtual void Reset() = 0;

  /// The seconds left, each second. It goes on below zero until the timer is put back.
  Event<std::int64_t> TimeLeftUpdatedEvent;
};

/// Hands out running timers, which their users put back.
class TimerPool final : public TickedPool<ITimer> {
 public:
  void Tick() override;

 protected:
  std::shared_ptr<ITimer> CreateItem() override;
};

}  // namespace CV::Framework::Core::Timers
