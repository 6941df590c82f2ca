#pragma once

#include "framework/core/signals/Signal.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {

/// The town service was replaced, as the town's introduction does with a service of its own.
struct TownMapServiceChanged : Signal {
  DESCRIBE_BASES(TownMapServiceChanged, Signal)
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
