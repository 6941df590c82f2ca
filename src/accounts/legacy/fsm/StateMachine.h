#pragma once

#include <memory>
#include <vector>

#include "accounts/legacy/fsm/AsyncToken.h"
#include "accounts/legacy/fsm/Command.h"
#include "platform/core/Event.h"

namespace CV::Framework::Login::FSM {

class IStateMachine;

/// What a machine runs, be it a state or a child command.
class StateCommand : public Command {
 public:
  FSM::AsyncToken<StateCommand> AsyncToken{*this};
  /// Set before the command starts.
  Ref<IStateMachine> StateMachine;

 protected:
  template <class T>
  using Handler = std::type_identity_t<Callback<void(T&)>>;

  /// Goes on when a child command has ended. Fails if it could not be started.
  template <class T>
  void Follow(const std::shared_ptr<T>& child, Handler<T> onResult, Handler<T> onFault) {
    if (!child) return FinishCommand(false);
    const auto typed = [this](Handler<T> handler) -> Callback<void(StateCommand&)> {
      return {Resources, [handler](StateCommand& command) { handler(static_cast<T&>(command)); }};
    };
    child->AsyncToken.AddResponder({typed(onResult), typed(onFault)});
  }

 private:
  void OnFinishCommand(bool success) final { success ? AsyncToken.FireResponse() : AsyncToken.FireFault(); }
};

template <class TInput>
class StateCommandWithInput : public StateCommand {
 public:
  using InputType = TInput;

  void SetInput(TInput input) { Input = std::move(input); }

 protected:
  TInput Input{};
};

/// The owner of a machine, who decides which state follows one that has finished.
class IStateMachineContainer {
 public:
  virtual ~IStateMachineContainer() = default;
  virtual void Next(StateCommand& previousState) = 0;
};

/// What follows a state of one type.
class StateTransition {
 public:
  template <class T>
  static StateTransition Of(Callback<void(T&)> nextStateSuccess, Callback<void(T&)> nextStateFailed = {}) {
    return StateTransition({Lifetime::Forever(), [=](StateCommand& state) {
                              (state.FinishedWithSuccess() ? nextStateSuccess
                                                           : nextStateFailed)(dynamic_cast<T&>(state));
                            }});
  }

  void Transition(StateCommand& previousCommand) const { _next(previousCommand); }

 private:
  explicit StateTransition(Callback<void(StateCommand&)> next) : _next(std::move(next)) {}

  Callback<void(StateCommand&)> _next;
};

/// Holds one current state and any number of child commands, which are stopped when the state ends.
class IStateMachine {
 public:
  virtual ~IStateMachine() = default;

  /// Null between a state's end and the next.
  virtual const std::shared_ptr<StateCommand>& State() const = 0;

  /// Replaces the current state, which fails without its owner being asked for a next one.
  virtual void ApplyState(std::shared_ptr<StateCommand> state) = 0;

  template <class T>
  std::shared_ptr<T> ApplyState() {
    const auto state = Command::Execute<T>();
    ApplyState(state);
    return state;
  }

  template <class T>
  std::shared_ptr<T> ApplyState(typename T::InputType input) {
    const auto state = Command::Execute<T>();
    state->SetInput(std::move(input));
    ApplyState(state);
    return state;
  }

  /// Starts a child command. False, after the exception is logged, if that fails.
  virtual bool Execute(const std::shared_ptr<StateCommand>& command) = 0;

  template <class T>
  std::shared_ptr<T> Execute() {
    const auto command = Command::Execute<T>();
    return Execute(command) ? command : nullptr;
  }

  template <class T>
  std::shared_ptr<T> Execute(typename T::InputType input) {
    const auto command = Command::Execute<T>();
    command->SetInput(std::move(input));
    return Execute(command) ? command : nullptr;
  }

  /// There is a new state, which has not started yet.
  virtual const Event<>& Changed() const = 0;
};

class StateMachine final : public Object, public IStateMachine {
 public:
  DESCRIBE_BASES(StateMachine, IStateMachine)

  StateMachine(IStateMachineContainer& container, Container& diContainer);

  using IStateMachine::ApplyState;
  using IStateMachine::Execute;

  const std::shared_ptr<StateCommand>& State() const override { return _state; }
  void ApplyState(std::shared_ptr<StateCommand> state) override;
  bool Execute(const std::shared_ptr<StateCommand>& command) override;
  const Event<>& Changed() const override { return _changed; }

 private:
  void Start(StateCommand& command);
  void OnStateFinished(StateCommand& state);
  void OnCommandFinished(StateCommand& command);
  void StopAllCommands();

  std::vector<std::shared_ptr<StateCommand>> _commands;
  Ref<IStateMachineContainer> _container;
  Ref<Container> _diContainer;
  std::shared_ptr<StateCommand> _state;
  Event<> _changed;
};

}  // namespace CV::Framework::Login::FSM
