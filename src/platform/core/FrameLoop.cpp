#include "platform/core/FrameLoop.h"

#include <array>
#include <mutex>

#include "platform/core/EngineLog.h"
#include "platform/tasks/Waits.h"

namespace Platform::FrameLoop {
namespace {

constexpr std::array Phases{Phase::FixedTick, Phase::Update, Phase::PreLateUpdate, Phase::LateUpdate,
                            Phase::EndOfFrame};

struct Loop {
  std::array<Event<>, Phases.size()> Handlers;
  std::mutex PostedMutex;
  std::vector<Action> Posted;
};

Loop& TheLoop() {
  static auto* const loop = new Loop;
  return *loop;
}

Event<>& HandlersOf(Phase phase) { return TheLoop().Handlers[static_cast<std::size_t>(phase)]; }

std::vector<Action> TakePosted() {
  const std::scoped_lock lock(TheLoop().PostedMutex);
  return std::exchange(TheLoop().Posted, {});
}

}  // namespace

const Event<>& On(Phase phase) { return HandlersOf(phase); }

void Post(Action action) {
  const std::scoped_lock lock(TheLoop().PostedMutex);
  TheLoop().Posted.push_back(std::move(action));
}

bool RunPosted() {
  const auto actions = TakePosted();
  for (const Action& action : actions) {
    try {
      action();
    } catch (...) {
      EngineLog::Exception(std::current_exception());
    }
  }
  return !actions.empty();
}

void Step(Seconds elapsed) {
  Time::Advance(elapsed);
  RunPosted();
  for (const Phase phase : Phases) {
    HandlersOf(phase).RaiseGuarded();
    Wait::ResumeDue(phase);
  }
  Collect();
}

void Collect() {
  // Tasks go first: their locals may still point into the objects that they ran in.
  do {
    while (TaskState::CancelOrphans()) continue;
  } while (FreeReleasedObjects());
}

void Shutdown() {
  do {
    TaskState::StopAll();
    TakePosted();
    Collect();
  } while (TaskState::AnySuspended());
  // Nothing is left to resume or call; this only lets go of what dead waits and handlers still hold.
  for (const Phase phase : Phases) {
    Wait::ResumeDue(phase);
    HandlersOf(phase).Prune();
  }
  Collect();
}

}  // namespace Platform::FrameLoop
