/*
 * Runs a point's commands on one worker thread. `add` puts a command in the point's own queue and
 * wakes the worker; `get` locks the point for it, `RunPass` works off a few commands, and `unlock`
 * frees the point before the next round. One mutex guards the registered point and the run flag.
 */
#include "net/connection/InstructionQueue.h"

#include <pthread.h>

#include "net/connection/LogTypes.h"
#include "net/connection/NetworkPoint.h"

namespace Nio {

void Worker::start() {
  if (!_thread.joinable()) _thread = std::thread([this] { run(); });
}

void Worker::join() {
  if (_thread.joinable()) _thread.join();
}

void Worker::run() {
  pthread_setname_np(pthread_self(), "Worker");
  while (NetworkPoint* point = _iq.get()) {
    RunPass(*point);
    _iq.unlock(*point);
  }
}

void Worker::RunPass(NetworkPoint& point) {
  std::optional<Cmd> latest;
  try {
    // With 12 commands waiting, the passes take 5, 5 and 2, with a flush after each. An exception
    // ends the pass and leaves the commands not yet taken for a later one.
    for (int taken = 0; taken < CommandsPerPass; ++taken) {
      std::optional<Cmd> next = point.queue.getFirst();
      if (!next) break;
      latest = std::move(next);
      point.proccessMsg(latest->msg);
    }
    point.getConnection().flushOutputBuffer();
  } catch (const std::exception& error) {
    CVLog::LogWarning(LogType::Connection, "{0} {1}", latest ? latest->ToString() : "", error.what());
  }
}

InstructionQueue::InstructionQueue(const std::string& name) : _worker(name + "-Worker-0", *this) { _worker.start(); }

void InstructionQueue::Register(NetworkPoint& point) {
  const std::scoped_lock lock(_mutex);
  _np = &point;
}

void InstructionQueue::Unregister() {
  const std::scoped_lock lock(_mutex);
  _np = nullptr;
}

void InstructionQueue::add(Cmd cmd) {
  const std::scoped_lock lock(_mutex);
  NetworkPoint& point = *cmd.context;
  point.queue.add(std::move(cmd));
  if (_run && !_work) _work.emplace();
  wakeup();
}

NetworkPoint* InstructionQueue::get() {
  std::unique_lock lock(_mutex);
  while (_run) {
    if (_np != nullptr && !_np->queue.isEmpty() && !_np->isLocked()) {
      _np->lock();
      return _np;
    }
    // Nothing can run now, so the background work ends until `add` starts it again. After a
    // wake-up the loop checks every condition afresh.
    _work.reset();
    _changed.wait(lock);
  }
  _work.reset();
  return nullptr;
}

void InstructionQueue::unlock(NetworkPoint& point) { point.unlock(); }

void InstructionQueue::stopAll() {
  const std::scoped_lock lock(_mutex);
  _run = false;
  wakeup();
}

void InstructionQueue::stopAndJoin() {
  stopAll();
  _worker.join();
}

}  // namespace Nio
