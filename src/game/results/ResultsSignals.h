#pragma once

#include <limits>

#include "engine/core/SignalWithCallBack.h"
#include "framework/core/signals/Signal.h"

namespace Plumtide::Scenes::Results {

/// The results screen has played everything.
struct ResultScreenShownSignal : Signal {
  DESCRIBE(ResultScreenShownSignal, (Signal), (Place))

  /// The player's best rank on any card, or -1 without a bingo.
  int Place = std::numeric_limits<int>::min();
};

}  // namespace Plumtide::Scenes::Results

namespace Plumtide::Scenes::Results::Signals {

/// Asks for the clubhouse.
struct ExitFromResultScreenSignal : Engine::SignalWithCallBack {
  DESCRIBE_BASES(ExitFromResultScreenSignal, SignalWithCallBack)
};

}  // namespace Plumtide::Scenes::Results::Signals
