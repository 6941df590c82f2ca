#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Generic::Installers {

/// Gives a scene with a window system its toast queue, and the game's kinds of toast.
void InstallPTDToasts(Container& container);

}  // namespace Plumtide::Scenes::Generic::Installers
