/*
 * Declares a signal without data, sent when the splash scene's bootstrap initialises.
 */
#pragma once

#include "framework/core/signals/Signal.h"

namespace Plumtide::Scenes::Splash::Signals {

struct SplashLoadedSignal : Signal {
  DESCRIBE_BASES(SplashLoadedSignal, Signal)
};

}  // namespace Plumtide::Scenes::Splash::Signals
