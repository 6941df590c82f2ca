/*
 * Ticks the timers that are handed out with one reading of the clock per frame, so that they count
 * from the same second. A timer first reports the seconds left, then calls its callback once fewer
 * than one is left.
 */
#include "framework/core/time/TimerPool.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/time/Epoch.h"

namespace CV::Framework::Core::Timers {
namespace {

// A throw ends here, so a failing subscriber or callback does not keep the other timers from their
// tick.
template <class Function>
void LogFailureOf(Function function) {
  try {
    function();
  } catch (...) {
    CVLog::LogException(std::current_exception());
  }
}

class Timer final : public ITimer {
 public:
  std::int64_t TimeLeft() const override { return _timeLeft; }

  void StartTimer(std::int64_t finishTimestamp, Action callback) override {
    _finishTimestamp = finishTimestamp;
    _timeLeft = Epoch::Between(Epoch::Current(), finishTimestamp);
    _callback = std::move(callback);
  }

  void Tick(std::int64_t now) override {
    // Further frames in the same second stop here. StartTimer leaves _lastTick alone, so a timer
    // restarted in a second that it has already ticked in first reports in the next one.
    if (std::exchange(_lastTick, now) == now) return;
    _timeLeft = Epoch::Between(now, _finishTimestamp);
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
