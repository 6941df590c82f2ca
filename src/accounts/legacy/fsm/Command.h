#pragma once

#include "accounts/legacy/fsm/Dispatcher.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Login::FSM {

/// A piece of work that is started, run, finished and released, once each. Every one of these steps goes through the
/// dispatcher, so a command never hears of its own end in the middle of a call. Injecting it starts it.
class Command : public Object, public IDisposable {
 public:
  template <std::derived_from<Command> T>
  static std::shared_ptr<T> Execute() {
    const auto command = Make<T>();
    command->SetType(TypeId::Of<T>());
    return command;
  }

  void Run();
  /// The first call decides the outcome.
  void FinishCommand(bool success);
  void Terminate(bool success);
  void Dispose() override;

  TypeId Type() const { return _type; }
  bool IsRunning() const { return _running && _started; }
  bool IsFinishing() const { return !_running; }
  bool FinishedWithSuccess() const { return _finishedWithSuccess; }

 protected:
  virtual void OnStart() {}
  /// Follows OnStart, even if that has asked to finish.
  virtual void OnRun() {}
  virtual void OnFinishCommand(bool /*success*/) {}
  /// Once, and only for a command that was started.
  virtual void OnReleaseResources() {}

  /// Owns the subscriptions and timers that end when the command is released.
  Scope Resources{this};

 private:
  void SetType(TypeId type);
  void OnInjected() final { Initialize(); }
  void Initialize();
  void Queue(Action step);
  void Finish(bool success);

  Inject<Dispatcher> _dispatcher;
  TypeId _type;
  bool _resourcesReleased = false;
  bool _running = true;
  bool _started = false;
  bool _finishedWithSuccess = false;
};

}  // namespace CV::Framework::Login::FSM
