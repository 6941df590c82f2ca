#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Core {

/// Binds the core of the framework, in this order: the pause handling, the signal bus, the session, the container's
/// pause extension and the server's time; then the engine's analytics and the device's advertising id.
struct CoreInstaller {
  static void InstallBindings(Container& container);
};

/// Lets templates name the core's components.
void RegisterCoreViews();

}  // namespace CV::Framework::Core
