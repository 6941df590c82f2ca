#pragma once

#include "framework/core/signals/Signal.h"

namespace Plumtide::Scenes::Login {

/// The player has signed in by hand, or has changed to another account.
struct SignedInSignal : Signal {
  DESCRIBE_BASES(SignedInSignal, Signal)
};

}  // namespace Plumtide::Scenes::Login
