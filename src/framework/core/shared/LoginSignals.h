#pragma once

// The steps of signing in, for the features that follow them.

#include "framework/core/signals/Signal.h"

namespace CV::Framework::SharedSignals::LoginSignals {

/// The login flow has left its state of connecting to the game server.
struct ConnectToGameServerSignal : Signal {
  DESCRIBE_BASES(ConnectToGameServerSignal, Signal)
};

/// The game server has answered the client's loaded message.
struct LoadedSignal : Signal {
  DESCRIBE(LoadedSignal, (Signal), (LoginCount))
  int LoginCount = 0;
};

struct LoggedOutSignal : Signal {
  DESCRIBE_BASES(LoggedOutSignal, Signal)
};

/// The game server has accepted the login.
struct LoginOkSignal : Signal {
  DESCRIBE_BASES(LoginOkSignal, Signal)
};

}  // namespace CV::Framework::SharedSignals::LoginSignals
