#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Generic::Installers {

/// Gives a scene with a window system the kit's toast queue, and the game's kinds of toast, three shown at once.
struct PTDToastInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace Plumtide::Scenes::Generic::Installers
