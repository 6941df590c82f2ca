/*
 * Checks tasks, cancellation and routines frame by frame. One worker does the work and another
 * awaits it, both writing into a shared trace, so that a test can end either side alone and see
 * what the other notices. Time advances only through stepped frames, 60 to the second.
 */
#include <gmock/gmock.h>

#include "platform/tasks/Routine.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Worker final : public Object {
 public:
  // Holds a plain reference, so the trace has to outlive the worker. The fixture declares it first
  // for that reason.
  explicit Worker(Trace& trace) : _trace(trace) {}

  Task<int> Work(Seconds duration, CancellationToken token = {}) {
    _trace.emplace_back("started");
    co_await Delay(duration, token);
    _trace.emplace_back("worked");
    co_return 42;
  }

  // Turns each outcome into a trace entry: the result, a cancellation or a time-out. Other
  // exceptions pass through.
  Task<> Await(Task<int> task) {
    try {
      _trace.push_back(std::to_string(co_await task));
    } catch (const OperationCanceledException&) {
      _trace.emplace_back("canceled");
    } catch (const TimeoutException&) {
      _trace.emplace_back("timed out");
    }
  }

  Task<> Fail() {
    co_await NextFrame();
    throw std::runtime_error("nobody listens");
  }

  Routine Outer(bool stopAtOnce) {
    // Stops the routine that is running this line. It still goes on to its next co_await, so
    // "outer" is recorded, but Inner never begins.
    if (stopAtOnce) Steps.StopAll();
    _trace.emplace_back("outer");
    co_await Inner();
    _trace.emplace_back("outer done");
  }

  Routines Steps{this};

 private:
  Routine Inner() {
    _trace.emplace_back("inner");
    co_await NextFrame();
    _trace.emplace_back("inner done");
  }

  Trace& _trace;
};

struct Tasks : testing::Test {
  Trace trace;
  std::shared_ptr<Worker> caller = Make<Worker>(trace);
  std::shared_ptr<Worker> callee = Make<Worker>(trace);
};

TEST_F(Tasks, RunAtOnceAndResumeOnTheExactFrame) {
  // The work starts during the call itself, before a frame has passed. One second is 60 frames:
  // after 59 nothing has happened, and the next one brings both the end of the work and the
  // caller's result.
  caller->Await(callee->Work(1s));
  StepFrames(59);
  EXPECT_THAT(trace, ElementsAre("started"));
  StepFrames(1);
  EXPECT_THAT(trace, ElementsAre("started", "worked", "42"));
}

TEST_F(Tasks, TheCallerSeesCancellationWhenTheCalleeIsGone) {
  caller->Await(callee->Work(1s));
  // A task ends with the object it runs in, and its caller learns of this as a cancellation
  // instead of waiting forever.
  callee.reset();
  StepFor(2s);
  EXPECT_THAT(trace, ElementsAre("started", "canceled"));
}

TEST_F(Tasks, TheCalleeGoesOnWhenTheCallerIsGone) {
  caller->Await(callee->Work(1s));
  // The other way round the work is finished, but nobody is left to record the 42.
  caller.reset();
  StepFor(2s);
  EXPECT_THAT(trace, ElementsAre("started", "worked"));
}

TEST_F(Tasks, CancellingTakesEffectInTheNextFrame) {
  Scope work;
  caller->Await(callee->Work(1s, work.Token()));
  // Ending the scope cancels the token, yet the waiting task does not resume inside this call; it
  // does so in the next frame.
  work.End();
  EXPECT_THAT(trace, ElementsAre("started"));
  StepFrames();
  EXPECT_THAT(trace, ElementsAre("started", "canceled"));
}

TEST(ScopeTokens, AreCancelledByTheirScopeItsParentOrTheirLimit) {
  Object owner;
  Scope scope(&owner);
  const CancellationToken before = scope.Token();
  const CancellationToken limited = scope.Token(1s);
  // Renew cancels the tokens given out before, with or without a time limit, while later ones
  // start afresh. A token made without a scope is never cancelled here.
  scope.Renew();
  EXPECT_TRUE(before.IsCancellationRequested());
  EXPECT_TRUE(limited.IsCancellationRequested());

  const CancellationToken after = scope.Token();
  const CancellationToken soon = scope.Token(1s);
  EXPECT_FALSE(after.IsCancellationRequested());
  StepFor(1500ms);
  EXPECT_TRUE(soon.IsCancellationRequested());
  EXPECT_FALSE(after.IsCancellationRequested());
  EXPECT_FALSE(CancellationToken().IsCancellationRequested());

  owner.EndLifetime();
  EXPECT_TRUE(after.IsCancellationRequested());
  EXPECT_THROW(after.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST_F(Tasks, ATimeOutLeavesTheTaskRunning) {
  const Task<int> work = callee->Work(2s);
  // The same task is awaited twice. The first wait gives up after 1 second without cancelling the
  // work, so the second still gets its 42 at 2 seconds.
  caller->Await(TimeoutAfter(work, 1s));
  caller->Await(TimeoutAfter(work, 3s));
  StepFor(4s);
  EXPECT_THAT(trace, ElementsAre("started", "timed out", "worked", "42"));
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskEvenAfterAFailure) {
  // Fail throws after one frame, but the combined task stays open until the other has finished.
  // Only then does it hand on the exception.
  const Task<> all = WhenAll(callee->Fail(), callee->Work(1s));
  StepFor(500ms);
  EXPECT_FALSE(all.IsCompleted());
  StepFor(1s);
  EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST_F(Tasks, AnExceptionThatNobodyAwaitsIsLogged) {
  callee->Fail();
  StepFrames();
  ExpectError("nobody listens");
}

TEST_F(Tasks, AnEventCompletesItsWaiterOnce) {
  Event<int> replied;
  caller->Await(NextRaise(caller.get(), replied));
  // No frame is stepped before the check, so the waiter resumes within Raise. It has also
  // unsubscribed by then, and the 2 goes unheard.
  replied.Raise(1);
  replied.Raise(2);
  EXPECT_THAT(trace, ElementsAre("1"));
  EXPECT_FALSE(replied.HasSubscribers());
}

TEST_F(Tasks, AnEventOfSeveralArgumentsGivesThemTogether) {
  Event<std::string, int> placed;
  const Task<std::tuple<std::string, int>> next = NextRaise(caller.get(), placed);
  // The arguments are kept as a tuple from the first raise; the second cannot overwrite them.
  placed.Raise("bomb", 7);
  placed.Raise("key", 8);
  ASSERT_TRUE(next.IsCompletedSuccessfully());
  EXPECT_EQ(next.Result(), std::make_tuple(std::string("bomb"), 7));
  EXPECT_FALSE(placed.HasSubscribers());
}

TEST_F(Tasks, StoppingARoutineStopsTheOneNestedInIt) {
  // Stopped while Inner waits for its frame, so the first run leaves just "outer" and "inner". The
  // second run goes through to "outer done".
  callee->Steps.Start(callee->Outer(false)).Stop();
  callee->Steps.Start(callee->Outer(false));
  StepFrames(2);
  EXPECT_THAT(trace, ElementsAre("outer", "inner", "outer", "inner", "inner done", "outer done"));
}

TEST_F(Tasks, ARoutineMayStopItself) {
  const RoutineHandle handle = callee->Steps.Start(callee->Outer(true));
  StepFrames(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(trace, ElementsAre("outer"));
}

}  // namespace
}  // namespace Testing
