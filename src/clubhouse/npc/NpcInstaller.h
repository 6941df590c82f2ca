#pragma once

#include "framework/core/Namespaces.h"

namespace Platform {
class Container;
}

namespace Plumtide::Services::NPC {

/// For each scene in which the townspeople talk: the mapper of the dialog window and the service that plays the
/// stories, both made at once.
struct NpcInstaller {
  static void InstallBindings(Container& container);
};
void RegisterNpcViews();

}  // namespace Plumtide::Services::NPC
