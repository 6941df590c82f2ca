#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/network/Traffic.h"

namespace Nio {

struct Cmd;
class InstructionQueue;
class NetworkPoint;

/// The thread that runs a point's commands, and writes out what they have sent after every few of them.
class Worker {
 public:
  static constexpr int CommandsPerPass = 5;

  Worker(std::string name, InstructionQueue& iq) : _name(std::move(name)), _iq(iq) {}

  const std::string& name() const { return _name; }
  /// The thread runs until its queue is stopped.
  void start();
  void join();

 private:
  void run();
  static void RunPass(NetworkPoint& point);

  const std::string _name;
  InstructionQueue& _iq;
  std::thread _thread;
};

/// Hands one point to its worker whenever the point has commands. For any thread.
class InstructionQueue {
 public:
  /// Starts the worker.
  explicit InstructionQueue(const std::string& name);
  ~InstructionQueue() { stopAndJoin(); }

  void Register(NetworkPoint& point);
  void Unregister();

  void add(Cmd cmd);
  /// Waits until the calling thread can hold the point. Null once the queue is stopped.
  NetworkPoint* get();
  void unlock(NetworkPoint& point);
  void wakeup() { _changed.notify_one(); }
  /// For good: the worker ends after its current pass. Commands can still be added, but nothing runs them.
  void stopAll();
  /// Not for the worker itself.
  void stopAndJoin();

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _run = true;
  NetworkPoint* _np = nullptr;
  /// From the first command until the worker has nothing left to do.
  std::optional<Platform::Traffic::BackgroundWork> _work;
  Worker _worker;
};

}  // namespace Nio
