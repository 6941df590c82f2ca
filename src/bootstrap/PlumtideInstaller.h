#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Project {

/// Binds the game's long-lived services of the party, the lobby, the application's states, the round, its results
/// and the game modes, in this order, each for the whole process. The application's state machine shows the splash
/// as soon as the container starts.
struct PlumtideInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace Plumtide::Scenes::Project
