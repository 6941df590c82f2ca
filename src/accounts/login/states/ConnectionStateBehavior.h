#pragma once

#include <cstdint>
#include <string>

#include "accounts/login/LoginModel.h"
#include "accounts/login/LoginStateMachine.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/core/Time.h"

namespace CV::Framework::Login2 {

/// A stopwatch in real seconds.
class Timer {
 public:
  static float CurrentTime() { return static_cast<float>(Time::Unscaled().count()); }
  void Reset() { _start = Time::Unscaled(); }
  float ElapsedTime() const { return static_cast<float>((Time::Unscaled() - _start).count()); }

 private:
  Seconds _start{};
};

}  // namespace CV::Framework::Login2

namespace CV::Framework::Login::Login2 {

/// The base of every state of the login flow.
class ConnectionStateBehavior : public StateMachines::StateBehavior<LoginState, LoginTrigger> {
 public:
  void OnExit() override { WhileCurrent.Renew(); }

 protected:
  /// Makes the room at this address the one to connect to.
  void SwitchServer(std::int32_t port, const std::string& address);
  /// Null if the platform config lists no such room.
  RoomConfig* FindRoom(std::int32_t port) const;
  void FailWith(Domain::WebLoginFailedReason reason, LoginTrigger trigger);

  Inject<Login::Login2::LoginModel> LoginModel;
  Inject<ISignalSender> SignalSender;
  Inject<ISignalSubscriber> SignalSubscriber;
  Inject<IMessageNotifySender> MessageSender;
  Inject<IMessageSubscriber> MessageSubscriber;
  Framework::Login2::Timer Timer;
  /// Owns what the state listens to.
  Scope WhileCurrent{this};
};

}  // namespace CV::Framework::Login::Login2
