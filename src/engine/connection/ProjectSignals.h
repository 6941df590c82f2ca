#pragma once

#include "framework/core/signals/Signal.h"

namespace Plumtide::Scenes::Project::Signals {

/// Asks the application to connect again.
struct ReconnectSignal : Signal {
  DESCRIBE_BASES(ReconnectSignal, Signal)
};

/// Asks the application to sign the player out.
struct LogoutSignal : Signal {
  DESCRIBE_BASES(LogoutSignal, Signal)
};

}  // namespace Plumtide::Scenes::Project::Signals
