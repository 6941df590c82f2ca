#pragma once

#include <cstdint>

#include "framework/core/time/Epoch.h"
#include "framework/core/time/TickedPool.h"
#include "platform/core/Event.h"

namespace CV::Framework::Core::Timers {

/// Reports its parameter and the seconds left, at once and then at a fixed interval, until it finishes.
template <class T>
class IIntervalTimer {
 public:
  using Handler = Event<T, std::int64_t>::Handler;

  virtual ~IIntervalTimer() = default;

  virtual int Interval() const = 0;
  virtual std::int64_t TimeLeft() const = 0;
  virtual void Tick() = 0;
  /// Drops the callback and the subscribers.
  virtual void Reset() = 0;
  /// The finish callback is called once, at the first tick at or after the end. It may start the timer again.
  virtual void StartTimer(std::int64_t seconds, T parameter, int interval, Action onFinish) = 0;
  virtual void Subscribe(const Handler& handler) = 0;
  virtual void Unsubscribe(const Handler& handler) = 0;
};

template <class T>
class IntervalTimer final : public IIntervalTimer<T> {
 public:
  using Handler = IIntervalTimer<T>::Handler;

  int Interval() const override { return _interval; }
  std::int64_t TimeLeft() const override { return _timeLeft; }

  void StartTimer(std::int64_t seconds, T parameter, int interval, Action onFinish) override {
    _onFinish = std::move(onFinish);
    _finishTimestamp = Timers::Epoch::Current() + seconds;
    _timeLeft = seconds;
    _interval = interval;
    _prevTimeLeft = seconds + interval;
    _parameter = std::move(parameter);
  }

  void Tick() override {
    _timeLeft = _finishTimestamp - Timers::Epoch::Current();
    if (_timeLeft > 0 && _timeLeft != _prevTimeLeft && _prevTimeLeft - _timeLeft >= _interval) {
      _prevTimeLeft = _timeLeft;
      _timeLeftUpdatedEvent.Raise(T(_parameter), std::int64_t(_timeLeft));
    }
    // Taken out first, so that the callback may set the next one.
    if (_timeLeft <= 0) std::exchange(_onFinish, nullptr)();
  }

  void Reset() override {
    _onFinish = nullptr;
    _timeLeftUpdatedEvent.Clear();
  }

  void Subscribe(const Handler& handler) override { _timeLeftUpdatedEvent.Subscribe(handler); }
  void Unsubscribe(const Handler& handler) override { _timeLeftUpdatedEvent.Unsubscribe(handler); }

 private:
  std::int64_t _timeLeft = 0;
  int _interval = 0;
  Action _onFinish;
  std::int64_t _finishTimestamp = 0;
  std::int64_t _prevTimeLeft = 0;
  T _parameter{};
  Event<T, std::int64_t> _timeLeftUpdatedEvent;
};

/// Hands out running interval timers, which their users put back.
template <class T>
class IntervalTimerPool final : public TickedPool<IIntervalTimer<T>> {
 public:
  void Tick() override {
    this->ForEachActive([](IIntervalTimer<T>& timer) { timer.Tick(); });
  }

 protected:
  std::shared_ptr<IIntervalTimer<T>> CreateItem() override { return std::make_shared<IntervalTimer<T>>(); }
};

}  // namespace CV::Framework::Core::Timers
