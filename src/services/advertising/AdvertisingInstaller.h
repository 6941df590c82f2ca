#pragma once

#include "platform/container/Container.h"

namespace CV::Framework::Advertising {

/// The manager, its timers and the web API's reward information, all made at the start. No installer of the game
/// runs it.
struct AdvertisingInstaller {
  static void InstallBindings(Container& container);
};

/// The ad network's factory over the network's stand-in, then the module's own bindings.
struct DefaultAdvertisingInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Advertising
