#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Core {

/// Binds the pause handling, the signal bus, the session, the server's time and the device's ids.
void InstallCore(Container& container);

/// Lets templates name the core's components.
void RegisterCoreViews();

}  // namespace CV::Framework::Core
