#pragma once

#include "framework/core/signals/Signal.h"

namespace CV::Framework::Clearable {

/// A service with state that belongs to one signed-in player. To be found, it names this among its described bases.
class IClearable {
 public:
  virtual ~IClearable() = default;

  /// May come more than once in a row, since some scenes have a ClearableManager of their own.
  virtual void Clear() = 0;
};

}  // namespace CV::Framework::Clearable

namespace CV::Framework::Clearable::Signals {

/// Asks every IClearable to drop its state. Sent on log-out and on reconnect.
struct ClearSignal : Signal {
  DESCRIBE_BASES(ClearSignal, Signal)
};

}  // namespace CV::Framework::Clearable::Signals
