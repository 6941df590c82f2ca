#pragma once

#include "platform/container/Container.h"

namespace Plumtide::Scenes::Project {

/// Binds the app-tracking manager of the platform that the game is built for, made at the start so that it reads
/// the advertising id at once. A desktop has no id to read, and gets the manager that does nothing.
struct AttInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace Plumtide::Scenes::Project
