#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace CV::Framework::Core::WindowSystem {

/// Gives a scene its own window manager, main canvas and blockers: the manager's factory, the command factory and the
/// manager, all made at once.
struct WindowSystemInstaller {
  static void InstallBindings(Container& container);
};

/// The views that the window system's templates name.
void RegisterWindowSystemViews();

}  // namespace CV::Framework::Core::WindowSystem
