/*
 * Drives pooled timers by stepping frames and records what they report. A plain timer is given an
 * absolute second of the shared epoch clock as its finish, so moving that clock moves running
 * timers as well; an interval timer is given a duration. The tests cover the reports, the single
 * callback at the end, extreme finishes, and callbacks that restart, return or throw while the
 * pool is being updated.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/time/IntervalTimer.h"
#include "framework/core/time/ServerTime.h"
#include "framework/core/time/TickManager.h"
#include "framework/core/time/TimerPool.h"
#include "platform/container/Container.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

using CV::Framework::Core::Timers::IntervalTimerPool;
using CV::Framework::Core::Timers::ITickManager;
using CV::Framework::Core::Timers::ITimer;
using CV::Framework::Core::Timers::TickManager;
using CV::Framework::Core::Timers::TimerPool;

namespace Testing {
namespace {

using namespace CV::Framework::Core;
using testing::ElementsAre;

struct TimerTest : testing::Test {
  TimerTest() {
    Services->BindInstance(Timers);
    Services->BindInstance(IntervalTimers);
    Services->Start();
  }
  // The offset is static and outlives the fixture, so a sync in one test would otherwise shift the
  // clock of the next.
  ~TimerTest() override { Timers::Epoch::SetOffset(0); }

  std::shared_ptr<ITimer> Start(int seconds, std::function<void()> callback) {
    auto timer = Timers->Get();
    timer->StartTimer(Timers::Epoch::Current() + seconds, {Owner, std::move(callback)});
    return timer;
  }

  std::shared_ptr<TimerPool> Timers = Make<TimerPool>();
  std::shared_ptr<IntervalTimerPool<char>> IntervalTimers = Make<IntervalTimerPool<char>>();
  std::shared_ptr<Container> Services = Make<Container>();
  Scope Owner;
  std::vector<std::int64_t> Reports;
  int Finishes = 0;
};

TEST_F(TimerTest, ReportsEachSecondAndCallsBackOnce) {
  const auto timer = Start(2, [&] { ++Finishes; });
  timer->TimeLeftUpdatedEvent.Subscribe(Owner, [&](std::int64_t left) { Reports.push_back(left); });
  // Half a second past the last expected report, which keeps the count clear of a second's edge.
  StepFor(3.5s);
  Timers->Put(timer);
  StepFor(2s);

  // The timer counts on below zero after its callback, until it is put back; the two seconds after
  // that add nothing.
  EXPECT_THAT(Reports, ElementsAre(2, 1, 0, -1));
  EXPECT_EQ(Finishes, 1);
}

// The finish is a second of the server's clock, and a server may send any.
TEST_F(TimerTest, AFinishAtEitherEndOfTheClockCountsNoFurtherThanItsLongest) {
  constexpr auto longest = std::numeric_limits<std::int64_t>::max();
  const auto past = Timers->Get();
  // Subtracting the current time from the smallest value would overflow, so the time left stops at
  // -longest, one above that value.
  past->StartTimer(std::numeric_limits<std::int64_t>::min(), {Owner, [&] { ++Finishes; }});
  past->TimeLeftUpdatedEvent.Subscribe(Owner, [&](std::int64_t left) { Reports.push_back(left); });
  const auto future = Timers->Get();
  future->StartTimer(longest, {Owner, [] { ADD_FAILURE(); }});
  StepFrames();

  EXPECT_THAT(Reports, ElementsAre(-longest));
  EXPECT_EQ(Finishes, 1);
  // Leaves two seconds of room for the clock to move on between the start and this check.
  EXPECT_GT(future->TimeLeft(), longest - Timers::Epoch::Current() - 2);
}

TEST_F(TimerTest, ACallbackMayStartItsTimerAgain) {
  std::shared_ptr<ITimer> timer;
  // The callback captures the variable by reference because the timer is assigned only after the
  // lambda is made. It runs at second 1 and sets a finish at 3, so 2.5 seconds see no finish and
  // 3.5 see one.
  timer = Start(1, [&] { timer->StartTimer(Timers::Epoch::Current() + 2, {Owner, [&] { ++Finishes; }}); });
  StepFor(2.5s);
  EXPECT_EQ(Finishes, 0);
  StepFor(1s);
  EXPECT_EQ(Finishes, 1);
}

TEST_F(TimerTest, CallbacksMayThrowAndPutOtherTimersBack) {
  ExpectError("broken");
  // The returned pointer is dropped on purpose: the pool alone keeps a running timer alive.
  Start(0, [&] { ++Finishes; });
  const auto second = Start(0, [] { ADD_FAILURE(); });
  std::shared_ptr<ITimer> third;
  // All three are due in the same frame, and the one started last is called first. It takes the
  // second out before its turn, and its exception must not keep the first from being called.
  third = Start(0, [&] {
    Timers->Put(second);
    Timers->Put(third);
    throw std::runtime_error("broken");
  });
  StepFrames();
  EXPECT_EQ(Finishes, 1);
}

TEST_F(TimerTest, ASyncMovesTheClockAndTheRunningTimers) {
  ServerTime server;
  EXPECT_EQ(server.Time(), Time::UtcNow());
  const auto timer = Start(60, [] {});

  // The epoch counts whole seconds, so the timer loses 10 and has 50 left, while the server's time
  // keeps the full 10.9.
  server.Sync(Time::UtcNow() + 10900ms);
  StepFrames();

  EXPECT_EQ(timer->TimeLeft(), 50);
  EXPECT_EQ(server.Time(), Time::UtcNow() + 10900ms);
  // Half a second before the start gives 0, not -1.
  EXPECT_EQ(Timers::Epoch::ConvertToTimestamp(Timers::Epoch::StartPoint - 500ms), 0);
}

TEST_F(TimerTest, AnIntervalTimerReportsAtOnceThenAtItsIntervalButNotTheEnd) {
  const auto timer = IntervalTimers->Get();
  // Subscribed before the start so as not to miss the report that comes at once.
  timer->Subscribe({Owner, [&](char, std::int64_t left) { Reports.push_back(left); }});
  timer->StartTimer(10, 'a', 3, {Owner, [&] { ++Finishes; }});
  StepFor(12s);

  // Every third second from 10 down; the end itself shows only in the finish callback, and nothing
  // is reported below zero.
  EXPECT_THAT(Reports, ElementsAre(10, 7, 4, 1));
  EXPECT_EQ(Finishes, 1);
}

TEST_F(TimerTest, TheTickManagerPassesEachFrameOn) {
  Services->Bind<TickManager>();
  // The fixture has already started the container, so the binding added here needs another start.
  Services->Start();
  Services->Resolve<ITickManager>()->TickEvent.Subscribe(Owner, [&] { ++Finishes; });
  StepFrames(3);
  EXPECT_EQ(Finishes, 3);
}

}  // namespace
}  // namespace Testing
