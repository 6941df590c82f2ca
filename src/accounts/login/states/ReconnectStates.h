#pragma once

// The states after something has gone wrong.

#include "accounts/login/states/ConnectionStateBehavior.h"

namespace CV::Framework::Login::Login2 {

class LoginManager;

class DisconnectedStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;
};

class WaitingForFastReconnectStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;
};

/// Goes back to the same room, without the web calls and the parameters.
class FastReconnectStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;
};

/// Reports the failure, and rests until somebody reconnects.
class HandleConnectionFailureResponse final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  Inject<LoginManager> _loginManager;
};

}  // namespace CV::Framework::Login::Login2
