#include "accounts/legacy/fsm/StateMachine.h"

#include "platform/container/Container.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::Login::FSM {

StateMachine::StateMachine(IStateMachineContainer& container, Container& diContainer)
    : _container(&container), _diContainer(&diContainer) {}

void StateMachine::ApplyState(std::shared_ptr<StateCommand> state) {
  if (const auto previous = std::exchange(_state, nullptr)) {
    previous->Terminate(false);
    StopAllCommands();
  }
  _state = state;
  const Callback<void(StateCommand&)> onFinished(this, &StateMachine::OnStateFinished);
  state->AsyncToken.AddResponder({onFinished, onFinished});
  // A listener may apply another state at once, and this one must then be able to queue its end.
  _diContainer->Link(*state);
  _changed.Raise();
  if (_state == state) Start(*state);
}

bool StateMachine::Execute(const std::shared_ptr<StateCommand>& command) {
  try {
    const Callback<void(StateCommand&)> onFinished(this, &StateMachine::OnCommandFinished);
    command->AsyncToken.AddResponder({onFinished, onFinished});
    Start(*command);
    _commands.push_back(command);
    return true;
  } catch (const std::exception&) {
    EngineLog::Exception(std::current_exception());
    return false;
  }
}

void StateMachine::Start(StateCommand& command) {
  command.StateMachine = this;
  _diContainer->InjectInto(command);
  command.Run();
}

void StateMachine::OnStateFinished(StateCommand& state) {
  if (&state != _state.get()) return;
  _state = nullptr;
  StopAllCommands();
  _container->Next(state);
}

void StateMachine::OnCommandFinished(StateCommand& command) {
  std::erase_if(_commands, [&](const auto& child) { return child.get() == &command; });
}

void StateMachine::StopAllCommands() {
  for (const auto& command : _commands) command->Terminate(false);
  if (!_commands.empty()) CVLog::LogWarning(LoginLogType::StateMachine, "State machine does not finished all commands");
}

}  // namespace CV::Framework::Login::FSM
