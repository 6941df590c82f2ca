#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace Plumtide::Services::NPC {

/// For each scene in which the townspeople talk.
void InstallNpcDialogs(Container& container);
void RegisterNpcViews();

}  // namespace Plumtide::Services::NPC
