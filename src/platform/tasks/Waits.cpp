/*
 * Holds the waits of each phase in a list of its own and polls them when ResumeDue is called for
 * that phase. A wait enters the list as its coroutine suspends, and leaves it when it is over, has
 * failed or its coroutine may not run. The wait object lives in the coroutine's frame, so the list
 * holds only a plain pointer to it.
 */
#include "platform/tasks/Waits.h"

#include <map>

namespace Platform {
namespace {

struct Waiting {
  std::shared_ptr<TaskState> Waiter;
  // Lives in the waiter's frame.
  Wait* For;
};

std::vector<Waiting>& WaitingIn(Phase phase) {
  static auto* const lists = new std::map<Phase, std::vector<Waiting>>;
  return (*lists)[phase];
}

}  // namespace

Wait::Wait(Phase phase, int frames, std::optional<Deadline> deadline, CancellationToken token)
    : _phase(phase), _firstFrame(Time::FrameCount() + frames), _deadline(deadline), _token(std::move(token)) {}

Wait::~Wait() = default;

void Wait::await_resume() const {
  if (_error) std::rethrow_exception(_error);
}

void Wait::Begin(TaskState& waiter) {
  waiter.Suspend();
  WaitingIn(_phase).push_back({waiter.shared_from_this(), this});
}

bool Wait::Poll() {
  try {
    _token.ThrowIfCancellationRequested();
    // A wait of 1 begun in frame 10 is over in frame 11 at the earliest. Until then IsOver is not
    // called, so a condition is not asked either.
    return Time::FrameCount() >= _firstFrame && IsOver();
  } catch (...) {
    // Kept for await_resume, which throws it inside the waiting coroutine rather than in the frame
    // loop.
    _error = std::current_exception();
    return true;
  }
}

void Wait::ResumeDue(Phase phase) {
  auto& list = WaitingIn(phase);
  // What begins to wait from here on goes back into the list, in the place of the wait that led to it.
  for (Waiting& waiting : std::exchange(list, {})) {
    // This must come before For is used: once the frame is destroyed, MayRun is false and the
    // pointer dangles.
    if (!waiting.Waiter->MayRun()) continue;
    if (waiting.For->Poll()) {
      waiting.Waiter->Resume();
    } else {
      list.push_back(std::move(waiting));
    }
  }
}

Wait Delay(Seconds duration, CancellationToken token) {
  return {Phase::Update, 1, Deadline(duration), std::move(token)};
}

Wait DelayUnscaled(Seconds duration, CancellationToken token) {
  return {Phase::Update, 1, Deadline(duration, TimeKind::Unscaled), std::move(token)};
}

Wait DelayFrames(int frames, CancellationToken token) {
  return {Phase::Update, frames, std::nullopt, std::move(token)};
}

Wait NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

// With 0 frames, the first poll for that phase ends the wait, even in the current frame.
Wait NextPhase(Phase phase, CancellationToken token) { return {phase, 0, std::nullopt, std::move(token)}; }

Wait EndOfFrame(CancellationToken token) { return NextPhase(Phase::EndOfFrame, std::move(token)); }

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the event is read before the first wait only
Task<> NextRaise(Lifetime owner, const Event<>& event) {
  const Scope listening(owner);
  const TaskCompletionSource<> raised;
  event.Subscribe(listening, [raised] { raised.TrySetResult(); });
  co_await raised.GetTask();
}

}  // namespace Platform
