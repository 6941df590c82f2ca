#pragma once

#include "framework/core/signals/Signal.h"

namespace CV::Framework::Core {

/// A service with state that belongs to one signed-in player. To be found, it names this among its described bases.
class IClearable {
 public:
  virtual ~IClearable() = default;

  /// May come more than once in a row, since some scenes have a ClearableManager of their own.
  virtual void Clear() = 0;
};

/// Asks every IClearable to drop its state. Sent on log-out and on reconnect.
}  // namespace CV::Framework::Core

namespace CV::Framework::Clearable::Signals {

struct ClearSignal : Signal {
  DESCRIBE_BASES(ClearSignal, Signal)
};

}  // namespace CV::Framework::Clearable::Signals
