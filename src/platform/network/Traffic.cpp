/*
 * Tracks two kinds of activity in one ledger: a mutex-guarded count of background work, and a list
 * of main-thread exchanges that are asked whether they are under way. Settle alternates between
 * waiting for that count to reach zero and delivering Qt events until both are quiet or the time
 * is up. Exchanges enter and leave the list by construction and destruction, so these must happen
 * on the main thread.
 */
#include "platform/network/Traffic.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/core/EngineLog.h"

namespace Platform::Traffic {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Ledger {
  /// Oldest first. Main thread only.
  std::vector<Exchange*> Exchanges;

  std::mutex WorkMutex;
  std::condition_variable WorkEnded;
  int WorkCount = 0;
};

Ledger& TheLedger() {
  static auto* const ledger = new Ledger;
  return *ledger;
}

bool AwaitBackgroundWork(SteadyClock::time_point end) {
  Ledger& ledger = TheLedger();
  std::unique_lock lock(ledger.WorkMutex);
  return ledger.WorkEnded.wait_until(lock, end, [&] { return ledger.WorkCount == 0; });
}

void AwaitEvents(SteadyClock::time_point end) {
  QTimer alarm;
  // The timer wakes the wait below when the time is up. Rounding up matters: 0.4 ms left becomes 1
  // ms, where rounding down to 0 would make Settle spin.
  alarm.start(std::chrono::ceil<std::chrono::milliseconds>(end - SteadyClock::now()));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// The actions that `Soon` has yet to run.
class Pending final : public Exchange {
 public:
  bool IsUnderWay() const override { return Count > 0; }
  bool Awaits(int, std::string_view) const override { return false; }

  int Count = 0;
};

Pending& ThePending() {
  static auto* const pending = new Pending;
  return *pending;
}

}  // namespace

void Soon(Action action) {
  ++ThePending().Count;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [action = std::move(action)] {
        // Lowered before the action runs, so an action that calls Settle does not wait for itself,
        // and one that throws leaves no count behind.
        --ThePending().Count;
        try {
          action();
        } catch (...) {
          EngineLog::Exception(std::current_exception());
        }
      },
      Qt::QueuedConnection);
}

bool Settle(std::chrono::milliseconds limit) {
  const auto end = SteadyClock::now() + limit;
  QCoreApplication::processEvents();
  // The threads come first: once they rest, only this one can start anything new.
  while (AwaitBackgroundWork(end)) {
    if (std::ranges::none_of(TheLedger().Exchanges, &Exchange::IsUnderWay)) return true;
    if (SteadyClock::now() >= end) break;
    AwaitEvents(end);
  }
  return false;
}

BackgroundWork::BackgroundWork() {
  const std::scoped_lock lock(TheLedger().WorkMutex);
  ++TheLedger().WorkCount;
}

BackgroundWork::~BackgroundWork() {
  const std::scoped_lock lock(TheLedger().WorkMutex);
  if (--TheLedger().WorkCount == 0) TheLedger().WorkEnded.notify_all();
}

Hold Withhold(int port, std::string_view path) {
  for (Exchange* exchange : TheLedger().Exchanges) {
    if (exchange->IsWithheld() || !exchange->Awaits(port, path)) continue;
    Hold hold = std::make_shared<bool>();
    // The exchange keeps only a weak pointer. When the last copy of the hold goes, IsWithheld
    // turns false by itself.
    exchange->_hold = hold;
    return hold;
  }
  return nullptr;
}

// Appending keeps the list oldest first, the order in which Withhold searches it.
Exchange::Exchange() { TheLedger().Exchanges.push_back(this); }

Exchange::~Exchange() { std::erase(TheLedger().Exchanges, this); }

}  // namespace Platform::Traffic
