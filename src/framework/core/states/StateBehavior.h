#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/container/Container.h"
#include "platform/state/StateChart.h"

namespace CV::Framework::Core::StateMachines {

/// What a machine asks of the work of one of its states.
template <class TState, class TTrigger>
class IStateBehavior {
 public:
  using Machine = StateChart<TState, TTrigger>;

  virtual ~IStateBehavior() = default;
  virtual void Initialize(Machine& stateMachine) = 0;
  virtual void OnEntry() = 0;
  virtual void OnExit() = 0;
};

/// The work of one state. It is made once, hears each entry and exit, and ends its work by firing the next trigger.
template <class TState, class TTrigger>
class StateBehavior : public Object, public IStateBehavior<TState, TTrigger> {
 public:
  using Machine = StateChart<TState, TTrigger>;

  void Initialize(Machine& stateMachine) override {
    _stateMachine = &stateMachine;
    OnInitialize();
  }

  void OnEntry() override {}
  void OnExit() override {}

 protected:
  virtual void OnInitialize() {}

  Machine& StateMachine() const { return *_stateMachine; }
  void Fire(TTrigger trigger) { _stateMachine->Fire(trigger); }

 private:
  Ref<Machine> _stateMachine;
};

/// Makes the behaviours of one machine, with their dependencies. It comes from a container, and the behaviours end
/// with it: work of theirs that is still waiting is dropped rather than resumed into services that are going away.
template <class TState, class TTrigger>
class StateBehaviorFactory : public Object, public IDisposable {
 public:
  using Machine = StateChart<TState, TTrigger>;

  void Initialize(Machine& stateMachine) { _stateMachine = &stateMachine; }

  template <class TBehavior>
  std::shared_ptr<TBehavior> CreateBehavior() {
    auto behavior = _diContainer->Create<TBehavior>();
    behavior->Initialize(*_stateMachine);
    _behaviors.emplace_back(behavior);
    return behavior;
  }

  void Dispose() override {
    for (const std::weak_ptr<Object>& made : std::exchange(_behaviors, {})) {
      if (const auto behavior = made.lock()) behavior->EndLifetime();
    }
  }

 private:
  Inject<Container> _diContainer;
  Ref<Machine> _stateMachine;
  std::vector<std::weak_ptr<Object>> _behaviors;
};

namespace StateMachineExtensions {

/// Lets the behaviour hear the state's entries and exits. The machine keeps it from here on.
template <class StateConfiguration, class TBehavior>
StateConfiguration& AssignBehavior(StateConfiguration& state, const std::shared_ptr<TBehavior>& behavior) {
  return state.OnEntry({behavior.get(), [behavior] { behavior->OnEntry(); }}).OnExit({behavior.get(), [behavior] {
                                                                                        behavior->OnExit();
                                                                                      }});
}

}  // namespace StateMachineExtensions

}  // namespace CV::Framework::Core::StateMachines
