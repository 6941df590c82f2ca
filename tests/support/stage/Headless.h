#pragma once

#include "platform/core/Lifetime.h"

namespace Testing {

/// Starts Qt without a display. For as long as this lives, each stepped frame first waits until Qt has delivered its
/// events, and until sockets, web calls and their threads are at rest (see platform/network/Traffic.h).
class Headless {
 public:
  Headless();

  /// The same wait without a frame. Fails the test if the network never comes to rest.
  static void Settle();

 private:
  Platform::Scope _scope;
};

}  // namespace Testing
