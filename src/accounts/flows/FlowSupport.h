#pragma once

// What the account flows share: the waiting indicator their screens give them, the bounded sign-out from Facebook and
// Apple, the base of their states' behaviours and the factory that makes them, and the runs that a manager starts
// and finishes.
//
// A flow names its types once, in a record of its own:
//
//   struct SsoUnlinkingFlow {
//     using State = SsoUnlinkingState;
//     using Trigger = SsoUnlinkingTrigger;
//     using Model = SsoUnlinkingFlowModel;
//     using Result = UnlinkingResult;
//     static constexpr SsoUnlinkingLogType LogType = SsoUnlinkingLogType::SsoUnlinkingFlow;
//   };
//
// Its manager keeps `FlowRuns<SsoUnlinkingFlow> _runs{this}` and tells it only what is the flow's own: the transition
// table, the trigger that starts a run, the model's first values, and what the completion closes.

#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/logging/CVLog.h"
#include "framework/core/states/StateBehavior.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Users {

using Core::StateMachines::StateBehavior;

/// Shows that the game waits for the server, and blocks the screen meanwhile.
class IWaitingController {
 public:
  virtual ~IWaitingController() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// How a sign-out from Facebook and Apple ended, within its time limit or not.
struct SsoSignOutEnding {
  bool SignedOut = false;
  /// "SSO sign out timeout" or "SSO sign out failed" when the sign-out did not end by itself.
  std::optional<std::string> Error;
};

/// Waits at most `limit` of game time for the sign-out, which tells whether it succeeded. An exception that ends the
/// wait is logged, and counts as not signed out.
Task<SsoSignOutEnding> SignOutWithin(Lifetime owner, Task<bool> signOut, Seconds limit);

/// The behaviour of one state of a flow, with the model of its run.
template <class TFlow>
class FlowStateBehavior : public StateBehavior<typename TFlow::State, typename TFlow::Trigger> {
 public:
  using Machine = StateChart<typename TFlow::State, typename TFlow::Trigger>;
  using StateBehavior<typename TFlow::State, typename TFlow::Trigger>::Initialize;

  void Initialize(Machine& stateMachine, std::shared_ptr<typename TFlow::Model> flowModel) {
    StateBehavior<typename TFlow::State, typename TFlow::Trigger>::Initialize(stateMachine);
    FlowModel = std::move(flowModel);
  }
  void SetName(std::string_view name) { _name = name; }

  void OnEntry() final {
    CVLog::Log(TFlow::LogType, "{0} OnEntry", _name);
    Enter();
  }
  void OnExit() final {
    CVLog::Log(TFlow::LogType, "{0} OnExit", _name);
    Exit();
  }

 protected:
  virtual void Enter() {}
  virtual void Exit() {}

  std::shared_ptr<typename TFlow::Model> FlowModel;

 private:
  std::string _name;
};

/// One row of a factory's table: the behaviour that a state has.
template <auto TState, class TBehavior>
struct BehaviorOf {
  static constexpr auto State = TState;
  using Type = TBehavior;
};

/// Makes the behaviours of the run that is being configured.
template <class TFlow>
class FlowStateBehaviorFactory : public Object {
 public:
  using Machine = StateChart<typename TFlow::State, typename TFlow::Trigger>;
  using Behavior = FlowStateBehavior<TFlow>;

  ~FlowStateBehaviorFactory() override = default;

  virtual void Initialize(Machine& stateMachine, std::shared_ptr<typename TFlow::Model> flowModel) {
    StateMachine = &stateMachine;
    FlowModel = std::move(flowModel);
  }
  /// Throws std::out_of_range for a state without a behaviour.
  virtual std::shared_ptr<Behavior> CreateBehavior(typename TFlow::State state) = 0;

 protected:
  template <class T>
  std::shared_ptr<Behavior> Create() {
    auto behavior = DiContainer->Create<T>();
    behavior->SetName(TypeId::Of<T>().Name());
    behavior->Initialize(*StateMachine, FlowModel);
    return behavior;
  }

  /// The behaviour in the state's row of the table; std::out_of_range for a state without one.
  template <class... Rows>
  std::shared_ptr<Behavior> CreateFrom(typename TFlow::State state) {
    std::shared_ptr<Behavior> behavior;
    ((behavior = state == Rows::State ? Create<typename Rows::Type>() : nullptr) || ...);
    if (!behavior) throw std::out_of_range("state");
    return behavior;
  }

  Inject<Container> DiContainer;
  Ref<Machine> StateMachine;
  std::shared_ptr<typename TFlow::Model> FlowModel;
};

/// One row of a flow's transition table. A row that leads back to its own state leaves it and enters it again.
template <class TFlow>
struct FlowTransition {
  typename TFlow::State From;
  typename TFlow::Trigger Trigger;
  typename TFlow::State To;
};

/// What a manager says of its flow when it starts a run.
template <class TFlow>
struct FlowDefinition {
  std::span<const FlowTransition<TFlow>> Transitions;
  /// Fired once the run is configured.
  typename TFlow::Trigger First;
  /// Closes what the run may have left open, before its caller hears how it ended.
  void (*Close)(typename TFlow::Model& flowModel) = nullptr;
};

/// The runs of one flow that have not completed yet. Each run has a machine and a model of its own; every state
/// between Idle and Completion has the behaviour that the factory makes for it, and entering Completion tells the
/// caller how the run ended.
template <class TFlow>
class FlowRuns {
 public:
  using State = typename TFlow::State;
  using Trigger = typename TFlow::Trigger;
  using Model = typename TFlow::Model;
  using Result = typename TFlow::Result;
  using Machine = StateChart<State, Trigger>;
  using Factory = FlowStateBehaviorFactory<TFlow>;

  /// The runs end with their owner, the manager: `FlowRuns<SsoUnlinkingFlow> _runs{this};`.
  explicit FlowRuns(Lifetime owner) : _alive(std::move(owner)) {}

  /// The state of the run that moved last, and Idle again once it has completed.
  const ReactiveProperty<State>& CurrentState() const { return _state; }

  /// Configures a new run on the model and fires its first trigger. The callback, which may be empty, hears how it
  /// ended.
  void Start(const FlowDefinition<TFlow>& flow, Factory& factory, std::shared_ptr<Model> flowModel,
             Callback<void(Result)> resultCallback) {
    // A run completes inside its own machine's Fire, so it is let go at the next start.
    std::erase_if(_runs, [](const auto& run) { return run->Completed; });
    const auto run = std::make_shared<FlowRun>(Make<Machine>(State::Idle), std::move(flowModel));
    _runs.push_back(run);

    Machine& machine = *run->StateMachine;
    machine.Transitioned.Subscribe(_alive, [this](const typename Machine::Transition& transition) {
      CVLog::Log(TFlow::LogType, "OnTransitioned: {0} -> {1} via {2}({3})", transition.Source, transition.Destination,
                 transition.Trigger, "");
      _state = transition.Destination;
    });
    factory.Initialize(machine, run->FlowModel);

    for (const FlowTransition<TFlow>& row : flow.Transitions) machine.Configure(row.From).Permit(row.Trigger, row.To);
    for (int state = static_cast<int>(State::Idle) + 1; state < static_cast<int>(State::Completion); ++state) {
      Core::StateMachines::StateMachineExtensions::AssignBehavior(machine.Configure(static_cast<State>(state)),
                                                                  factory.CreateBehavior(static_cast<State>(state)));
    }
    machine.Configure(State::Completion)
        .OnEntry({_alive, [this, current = run.get(), close = flow.Close,
                           resultCallback = std::move(resultCallback)](const typename Machine::Transition& transition) {
                    if (close) close(*current->FlowModel);
                    Finish(*current, transition.Source, resultCallback);
                  }});

    machine.Fire(flow.First);
  }

 private:
  struct FlowRun {
    std::shared_ptr<Machine> StateMachine;
    std::shared_ptr<Model> FlowModel;
    bool Completed = false;
  };

  /// The results are numbered as the end states that give them, from the seventh state on. A callback that throws is
  /// logged, and the run completes all the same.
  void Finish(FlowRun& run, State source, const Callback<void(Result)>& resultCallback) {
    const auto result = static_cast<Result>(static_cast<int>(source) - 6);
    try {
      if (resultCallback) resultCallback(result);
    } catch (const std::exception& error) {
      CVLog::LogException(error);
    }
    run.Completed = true;
    _state = State::Idle;
  }

  ReactiveProperty<State> _state{State::Idle};
  std::vector<std::shared_ptr<FlowRun>> _runs;
  Scope _alive;
};

}  // namespace CV::Framework::Users
