#pragma once

#include <deque>

#include "framework/core/Namespaces.h"
#include "platform/container/Lifecycle.h"
#include "platform/core/Callback.h"

namespace CV::Framework::Login::FSM {

/// Runs the steps of all commands in the order in which they were asked for.
class Dispatcher final : public Object, public ITickable {
 public:
  void Add(Action action) { _actionsQueue.push_back(std::move(action)); }

  /// Also runs what is added meanwhile.
  void Tick() override {
    while (!_actionsQueue.empty()) {
      const Action action = std::move(_actionsQueue.front());
      _actionsQueue.pop_front();
      action();
    }
  }

 private:
  std::deque<Action> _actionsQueue;
};

}  // namespace CV::Framework::Login::FSM
