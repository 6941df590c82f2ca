#pragma once

#include <vector>

#include "accounts/login/LoginLogType.h"
#include "platform/core/Callback.h"

namespace CV::Framework::Login::FSM {

template <class T>
struct Responder {
  bool operator==(const Responder&) const = default;

  Callback<void(T&)> Result;
  /// May be empty.
  Callback<void(T&)> Fault;
};

/// Tells its responders, in their order, how a command has ended. They cannot be changed while it does.
template <class T>
class AsyncToken {
 public:
  explicit AsyncToken(T& command) : _command(command) {}

  void AddResponder(Responder<T> responder) {
    if (_lockResponders) return CVLog::LogWarning(LoginLogType::StateMachine, "Add responder on fire response");
    _responders.push_back(std::move(responder));
  }

  void RemoveResponder(const Responder<T>& responder) {
    if (_lockResponders) return CVLog::LogWarning(LoginLogType::StateMachine, "Remove responder on fire response");
    std::erase(_responders, responder);
  }

  /// An exception of a responder is logged, and the others are still called.
  void FireResponse() {
    _lockResponders = true;
    for (const Responder<T>& responder : _responders) {
      try {
        responder.Result(_command);
      } catch (const std::exception& error) {
        CVLog::LogException(error);
      }
    }
    _lockResponders = false;
  }

  /// An exception of a responder reaches the caller.
  void FireFault() {
    _lockResponders = true;
    for (const Responder<T>& responder : _responders) responder.Fault(_command);
    _lockResponders = false;
  }

 private:
  std::vector<Responder<T>> _responders;
  T& _command;
  bool _lockResponders = false;
};

/// Reports the end of a state command as that of one of its other types.
template <class TSource, class TDestination>
class AsyncTokenAdapter final : public Object, public AsyncToken<TDestination> {
 public:
  explicit AsyncTokenAdapter(TSource& command) : AsyncToken<TDestination>(dynamic_cast<TDestination&>(command)) {
    command.AsyncToken.AddResponder({{this, [this] { this->FireResponse(); }}, {this, [this] { this->FireFault(); }}});
  }
};

}  // namespace CV::Framework::Login::FSM
