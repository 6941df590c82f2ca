/*
 * Combines waits for several tasks. WhenAny starts a reporter for each task and awaits the first
 * index reported; CompletesBefore uses it to race a task against a watcher of the token, and
 * CompletesWithin supplies a token with a time limit.
 */
#include "platform/tasks/Task.h"

#include "platform/tasks/Waits.h"

namespace Platform {
namespace {

Task<> ReportCompletion(Lifetime, Task<> task, std::size_t index, TaskCompletionSource<std::size_t> first) {
  co_await Completion{std::move(task)};
  first.TrySetResult(index);
}

Task<> UntilCanceled(Lifetime, CancellationToken token) {
  co_await WaitUntil([&] { return token.IsCancellationRequested(); });
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
  for (const Task<>& task : tasks) co_await Completion{task};
  // Results are asked for after all tasks have completed, so an error thrown here cannot cut the
  // wait short.
  for (const Task<>& task : tasks) task.Result();
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
  const Scope race;
  const TaskCompletionSource<std::size_t> first;
  for (std::size_t i = 0; i < tasks.size(); ++i) ReportCompletion(race, tasks[i], i, first);
  co_return co_await first.GetTask();
}

Task<bool> CompletesWithin(Task<> task, Seconds limit, TimeKind kind) {
  const Scope timer;
  co_return co_await CompletesBefore(std::move(task), timer.Token(limit, kind));
}

Task<bool> CompletesBefore(Task<> task, CancellationToken token) {
  const Scope race;
  std::vector<Task<>> rivals{std::move(task), UntilCanceled(race, std::move(token))};
  // The task has index 0 and the watcher index 1.
  co_return co_await WhenAny(std::move(rivals)) == 0;
}

}  // namespace Platform
