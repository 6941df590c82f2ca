#pragma once

#include "engine/core/SignalWithCallBack.h"

namespace Plumtide::Scenes::Preloading::Signals {

/// Every loading task has succeeded.
struct PreloadingScreenFinished : Engine::SignalWithCallBack {
  DESCRIBE_BASES(PreloadingScreenFinished, SignalWithCallBack)
};

}  // namespace Plumtide::Scenes::Preloading::Signals
