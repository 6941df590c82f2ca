#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server/core/WorkQueue.h"
#include "support/Frames.h"
#include "support/stage/Headless.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace Plumtide::Server;
using namespace std::chrono_literals;

class WorkQueues : public testing::Test {
 protected:
  Headless headless;
};

// The main thread gets each result, and each exception, as the task's, whichever thread did the work.
TEST_F(WorkQueues, WhatAWorkGivesOrThrowsComesBackAsItsTask) {
  WorkQueue<> queue(2);
  std::vector<Task<int>> squares;
  for (int i = 0; i < 20; ++i) squares.push_back(queue.Do<int>([i] { return i * i; }));
  const Task<int> failed = queue.Do<int>([]() -> int { throw std::runtime_error("The picture is unreadable"); });

  ASSERT_TRUE(StepUntil([&] { return failed.IsCompleted() && std::ranges::all_of(squares, &Task<int>::IsCompleted); }));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(squares[i].Result(), i * i);
  EXPECT_THROW(failed.Result(), std::runtime_error);
}

// A queue that finishes its jobs runs those that still wait when it goes, in the order that they came.
TEST_F(WorkQueues, AQueueThatFinishesRunsEveryJobThatWaitsBeforeItGoes) {
  std::mutex mutex;
  std::vector<int> ran;
  {
    WorkQueue<> queue(1, WorkQueue<>::AtEnd::Finish);
    // The first keeps the thread busy, so that the others still wait when the queue goes.
    queue.Add([] { std::this_thread::sleep_for(50ms); });
    for (int i = 0; i < 10; ++i) {
      queue.Add([&, i] {
        const std::scoped_lock lock(mutex);
        ran.push_back(i);
      });
    }
  }
  EXPECT_EQ(ran, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace Testing
