#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace Plumtide::Engine::Audio {

/// The game's audio manager, with its factory and cache.
void InstallPTDAudio(Container& container);

}  // namespace Plumtide::Engine::Audio
