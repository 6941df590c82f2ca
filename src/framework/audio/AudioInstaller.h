#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace CV::Framework::Audio {

/// The framework's own manager, made at once with its cache, and the factory of their channels. The game installs its
/// own installer instead, with a manager of more channels.
struct AudioInstaller {
  static void InstallBindings(Container& container);
};

void RegisterAudioViews();

}  // namespace CV::Framework::Audio
