#pragma once

// What the login flow tells the other features, and the one thing that it hears from them.

#include <cstdint>
#include <optional>
#include <string>

#include "accounts/login/LoginFailedReason.h"
#include "accounts/login/LoginMethod.h"
#include "framework/core/signals/Signal.h"
#include "net/client/INetClient.h"

namespace CV::Framework::Login::Login2::Signals {

struct AccountCreatedSignal : Signal {
  DESCRIBE(AccountCreatedSignal, (Signal), (RegistrationMethod, UserId, Username))
  Login2::Providers::LoginMethod RegistrationMethod = Login2::Providers::LoginMethod::Undefined;
  std::int64_t UserId = 0;
  std::string Username;
};

/// The flow has given up, and waits to be reconnected.
struct LostConnectionToServerSignal : Signal {
  DESCRIBE(LostConnectionToServerSignal, (Signal), (DisconnectReason, LoginFailedReason))
  Network::DisconnectReason DisconnectReason = Network::DisconnectReason::Regular;
  /// A failure of the connection itself has no reason: it comes with none, or with Domain::WebLoginFailedReason::None.
  std::optional<Login::LoginFailedReason> LoginFailedReason;
};

struct StartFastReconnectToServerSignal : Signal {
  DESCRIBE_BASES(StartFastReconnectToServerSignal, Signal)
};

/// Starts a fast reconnect that is not set to start by itself.
struct FastReconnectSignal : Signal {
  DESCRIBE_BASES(FastReconnectSignal, Signal)
};

}  // namespace CV::Framework::Login::Login2::Signals
