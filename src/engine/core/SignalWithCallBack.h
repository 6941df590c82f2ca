#pragma once

#include "framework/core/signals/Signal.h"
#include "platform/core/Callback.h"

namespace Plumtide::Engine {

/// The base of the signals that ask for another scene. A handler copies `Finished` before its first wait.
struct SignalWithCallBack : Signal {
  DESCRIBE_BASES(SignalWithCallBack, Signal)

  void Clear() { Finished = nullptr; }

  /// Tells whether the switch succeeded. May be empty.
  Callback<void(bool)> Finished;
};

}  // namespace Plumtide::Engine
