#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/network/Traffic.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Server {

/// Jobs in the order that they came.
class JobsInOrder {
 public:
  void Push(std::function<void()> job) { _jobs.push_back(std::move(job)); }
  bool IsEmpty() const { return _jobs.empty(); }
  /// The next job; only while some wait.
  std::function<void()> Take() {
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
  }

 private:
  std::deque<std::function<void()>> _jobs;
};

/// Threads of their own that take jobs from a queue, for long work that the thread which serves everybody must not
/// wait for. A job must not touch the server's state: what it finds goes back to the main thread, as a task's result.
///
/// `Jobs` keeps the jobs that wait, and chooses which goes next: it is used only with the lock held, and needs
/// `Push(job, where...)`, `IsEmpty()` and `Take()`, as JobsInOrder has. Whoever steps the clock waits for each job, as
/// for the network, from when it is added until it is done.
template <class Jobs = JobsInOrder>
class WorkQueue {
 public:
  /// What the threads do with the jobs that still wait when the queue goes.
  enum class AtEnd { Drop, Finish };

  explicit WorkQueue(int threads = 1, AtEnd atEnd = AtEnd::Drop) : _atEnd(atEnd) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Run(); });
  }
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  /// Waits for the jobs under way, and for those that wait if the queue finishes them.
  ~WorkQueue() {
    {
      const std::scoped_lock lock(_mutex);
      _isStopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  /// Has one of the threads run the job; `where` tells `Jobs` where it goes.
  template <class... Where>
  void Add(std::function<void()> job, Where&&... where) {
    {
      const std::scoped_lock lock(_mutex);
      _jobs.Push([job = std::move(job), work = std::make_shared<Traffic::BackgroundWork>()] { job(); },
                 std::forward<Where>(where)...);
    }
    _wake.notify_one();
  }

  /// Has one of the threads do the work, and gives what it gives, or what it throws, on the main thread.
  template <class Result, class... Where>
  Task<Result> Do(std::function<Result()> work, Where&&... where) {
    const TaskCompletionSource<Result> done;
    Add(
        [done, work = std::move(work)] {
          std::optional<Result> result;
          std::exception_ptr failure;
          try {
            result.emplace(work());
          } catch (...) {
            failure = std::current_exception();
          }
          FrameLoop::Post({Lifetime::Forever(), [done, result = std::move(result), failure] {
                             if (failure) {
                               done.TrySetException(failure);
                             } else {
                               done.TrySetResult(*result);
                             }
                           }});
        },
        std::forward<Where>(where)...);
    return done.GetTask();
  }

 private:
  void Run() {
    while (true) {
      std::function<void()> job;
      {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _isStopping || !_jobs.IsEmpty(); });
        if (_isStopping && (_atEnd == AtEnd::Drop || _jobs.IsEmpty())) return;
        job = _jobs.Take();
      }
      job();
    }
  }

  const AtEnd _atEnd;
  std::mutex _mutex;
  std::condition_variable _wake;
  Jobs _jobs;
  bool _isStopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace Plumtide::Server
