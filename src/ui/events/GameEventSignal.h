#pragma once

#include "framework/core/signals/Signal.h"

namespace Plumtide {

/// The base of what happens in the game and may start a story, such as a section being built.
struct GameEventSignal : Signal {
  DESCRIBE_BASES(GameEventSignal, Signal)
};

}  // namespace Plumtide
