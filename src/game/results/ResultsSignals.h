#pragma once

#include "engine/core/SignalWithCallBack.h"

namespace Plumtide::Scenes::Results::Signals {

/// Asks for the clubhouse.
struct ExitFromResultScreenSignal : Engine::SignalWithCallBack {
  DESCRIBE_BASES(ExitFromResultScreenSignal, SignalWithCallBack)
};

}  // namespace Plumtide::Scenes::Results::Signals
