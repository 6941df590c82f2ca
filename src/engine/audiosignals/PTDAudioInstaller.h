#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace Plumtide::Engine::Audio {

/// The game's audio manager of twelve channels, made at once with the cache, and the factory of the channels.
struct PTDAudioInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace Plumtide::Engine::Audio
