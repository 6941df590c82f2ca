#include "accounts/legacy/fsm/Command.h"

#include "accounts/login/LoginLogType.h"

namespace CV::Framework::Login::FSM {

void Command::SetType(TypeId type) {
  _type = type;
  CVLog::Log(LoginLogType::StateMachine, "Created command {0}", _type.Name());
}

void Command::Initialize() {
  if (!_running) return;
  _started = true;
  Queue({this, &Command::OnStart});
}

void Command::Run() {
  Queue({this, [this] {
           CVLog::Log(LoginLogType::StateMachine, "Executing command {0}", _type.Name());
           OnRun();
         }});
}

void Command::FinishCommand(bool success) {
  Queue({this, [this, success] { Finish(success); }});
}

void Command::Terminate(bool success) {
  if (_running) FinishCommand(success);
}

void Command::Queue(Action step) {
  // The step holds the command, which its machine may have let go of by then.
  _dispatcher->Add({this, [self = Share(this), step] { step(); }});
}

void Command::Finish(bool success) {
  if (!std::exchange(_running, false)) return;
  _finishedWithSuccess = success;
  CVLog::Log(LoginLogType::StateMachine, "Finishing command {0} status: {1}", _type.Name(), success ? "True" : "False");
  OnFinishCommand(success);
  Dispose();
}

void Command::Dispose() {
  _running = false;
  Resources.End();
  if (std::exchange(_resourcesReleased, true) || !_started) return;
  try {
    OnReleaseResources();
  } catch (const std::exception& error) {
    CVLog::LogException(error);
  }
}

}  // namespace CV::Framework::Login::FSM
