#include "framework/core/time/TimerPool.h"

#include <limits>

#include "framework/core/logging/CVLog.h"
#include "framework/core/time/Epoch.h"

namespace CV::Framework::Core::Timers {
namespace {

template <class Function>
void LogFailureOf(Function function) {
  try {
    function();
  } catch (...) {
    CVLog::LogException(std::current_exception());
  }
}

/// The seconds from now to the finish. A finish that the server sends may lie anywhere on the clock: one further away
/// than 64 bits count is held at their longest, either way.
std::int64_t SecondsBetween(std::int64_t now, std::int64_t finish) {
  std::int64_t left = 0;
  if (!__builtin_sub_overflow(finish, now, &left)) return left;
  return finish < now ? -std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::max();
}

class Timer final : public ITimer {
 public:
  std::int64_t TimeLeft() const override { return _timeLeft; }

  void StartTimer(std::int64_t finishTimestamp, Action callback) override {
    _finishTimestamp = finishTimestamp;
    _timeLeft = SecondsBetween(Timers::Epoch::Current(), finishTimestamp);
    _callback = std::move(callback);
  }

  void Tick(std::int64_t now) override {
    if (std::exchange(_lastTick, now) == now) return;
    _timeLeft = SecondsBetween(now, _finishTimestamp);
    LogFailureOf([this] { TimeLeftUpdatedEvent.Raise(std::int64_t(_timeLeft)); });
    // Taken out first, so that the callback may set the next one.
    if (_timeLeft < 1) LogFailureOf(std::exchange(_callback, nullptr));
  }

  void Reset() override { _callback = nullptr; }

 private:
  Action _callback;
  std::int64_t _finishTimestamp = 0;
  std::int64_t _timeLeft = 0;
  std::int64_t _lastTick = -1;
};

}  // namespace

void TimerPool::Tick() {
  ForEachActive([now = Timers::Epoch::Current()](ITimer& timer) { timer.Tick(now); });
}

std::shared_ptr<ITimer> TimerPool::CreateItem() { return std::make_shared<Timer>(); }

}  // namespace CV::Framework::Core::Timers
