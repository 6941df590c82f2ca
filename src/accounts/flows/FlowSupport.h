#pragma once

// What the account flows share: the waiting indicator their screens give them, the base of their states' behaviours,
// and the run that keeps one pass of a flow alive until it has completed.

#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/logging/CVLog.h"
#include "framework/core/states/StateBehavior.h"

namespace CV::Framework::Users {

/// Shows that the game waits for the server, and blocks the screen meanwhile.
class IWaitingController {
 public:
  virtual ~IWaitingController() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// The behaviour of one state of a flow, with the model of its run.
template <class TState, class TTrigger, class TModel>
class FlowStateBehavior : public StateBehavior<TState, TTrigger> {
 public:
  using Machine = StateMachine<TState, TTrigger>;

  void Initialize(Machine& stateMachine, std::shared_ptr<TModel> flowModel) {
    StateBehavior<TState, TTrigger>::Initialize(stateMachine);
    FlowModel = std::move(flowModel);
  }
  void SetName(std::string_view name) { _name = name; }

  void OnEntry() final {
    CVLog::Log(LogType(), "{0} OnEntry", _name);
    Enter();
  }
  void OnExit() final {
    CVLog::Log(LogType(), "{0} OnExit", _name);
    Exit();
  }

 protected:
  virtual CustomLogType LogType() const = 0;
  virtual void Enter() {}
  virtual void Exit() {}

  std::shared_ptr<TModel> FlowModel;

 private:
  std::string _name;
};

/// Makes the behaviours of the run that is being configured.
template <class TState, class TTrigger, class TModel>
class FlowStateBehaviorFactory : public Object {
 public:
  using Machine = StateMachine<TState, TTrigger>;
  using Behavior = FlowStateBehavior<TState, TTrigger, TModel>;

  ~FlowStateBehaviorFactory() override = default;

  virtual void Initialize(Machine& stateMachine, std::shared_ptr<TModel> flowModel) {
    StateMachine = &stateMachine;
    FlowModel = std::move(flowModel);
  }
  /// Throws std::out_of_range for a state without a behaviour.
  virtual std::shared_ptr<Behavior> CreateBehavior(TState state) = 0;

 protected:
  template <class T>
  std::shared_ptr<Behavior> Create() {
    auto behavior = DiContainer->Create<T>();
    behavior->SetName(TypeId::Of<T>().Name());
    behavior->Initialize(*StateMachine, FlowModel);
    return behavior;
  }

  Inject<Container> DiContainer;
  Ref<Machine> StateMachine;
  std::shared_ptr<TModel> FlowModel;
};

/// One pass of a flow: its machine and model, which its manager holds until the pass has completed.
template <class TState, class TTrigger, class TModel>
struct FlowRun {
  using State = TState;
  using Machine = StateMachine<TState, TTrigger>;

  std::shared_ptr<Machine> StateMachine;
  std::shared_ptr<TModel> FlowModel;
  bool Completed = false;
};

/// "OnTransitioned: Idle -> ConfirmationRequest1 via RequestConfirmation()" for each transition of the machine.
template <class TMachine, class TLogType>
void LogTransitions(TMachine& machine, TLogType logType) {
  machine.Transitioned.Subscribe(&machine, [logType](const typename TMachine::Transition& transition) {
    CVLog::Log(logType, "OnTransitioned: {0} -> {1} via {2}({3})", transition.Source, transition.Destination,
               transition.Trigger, "");
  });
}

/// Keeps the runs that have not completed; a run completes inside its own machine's Fire, so it is let go later.
template <class TRun>
void DropCompleted(std::vector<std::shared_ptr<TRun>>& runs) {
  std::erase_if(runs, [](const auto& run) { return run->Completed; });
}

/// A new run, idle, with a model of its own, kept with the others until it has completed.
template <class TRun>
std::shared_ptr<TRun> StartRun(std::vector<std::shared_ptr<TRun>>& runs) {
  DropCompleted(runs);
  const auto run = std::make_shared<TRun>();
  run->StateMachine = Make<typename TRun::Machine>(TRun::State::Idle);
  run->FlowModel = std::make_shared<typename decltype(run->FlowModel)::element_type>();
  runs.push_back(run);
  return run;
}

/// Gives each of the states the behaviour that the factory makes for it.
template <class TMachine, class TFactory, class TState>
void AssignBehaviors(TMachine& machine, TFactory& factory, std::initializer_list<TState> states) {
  for (const TState state : states) AssignBehavior(machine.Configure(state), factory.CreateBehavior(state));
}

/// Tells the caller, if any, how the run ended, then marks it completed. The results are numbered as the end states
/// that give them, from the seventh state on; a callback that throws is logged.
template <class TResult, class TRun>
void FinishRun(TRun& run, typename TRun::State source, const Callback<void(TResult)>& resultCallback) {
  const auto result = static_cast<TResult>(static_cast<int>(source) - 6);
  try {
    if (resultCallback) resultCallback(result);
  } catch (const std::exception& error) {
    CVLog::LogException(error);
  }
  run.Completed = true;
}

}  // namespace CV::Framework::Users
