#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace CV::Framework::Audio {

/// The framework's own manager, with its factory and cache. The game binds a manager with more channels instead.
void InstallAudio(Container& container);
void RegisterAudioViews();

}  // namespace CV::Framework::Audio
