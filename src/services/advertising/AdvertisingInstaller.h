#pragma once

#include "platform/container/Container.h"

namespace CV::Framework::Advertising {

/// The manager, its timers and the web API's reward information. No installer of the game runs it.
void InstallAdvertising(Container& container);
/// With the network's factory and its stand-in.
void InstallDefaultAdvertising(Container& container);

}  // namespace CV::Framework::Advertising
