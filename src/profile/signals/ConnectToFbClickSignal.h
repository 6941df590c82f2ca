#pragma once

#include "framework/core/signals/Signal.h"

namespace Plumtide::Services::Settings {

/// The player wants the account linked to Facebook.
struct ConnectToFbClickSignal : Signal {
  DESCRIBE_BASES(ConnectToFbClickSignal, Signal)
};

}  // namespace Plumtide::Services::Settings
