#pragma once

// The bindings of the three account flows, with their windows, for a scene with a window system.

#include "platform/container/Container.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

struct AccountRemovalInstaller {
  static void InstallBindings(Container& container);
};
struct SsoUnlinkingInstaller {
  static void InstallBindings(Container& container);
};
struct SigningUpWithEmailInstaller {
  static void InstallBindings(Container& container);
};

/// The three flows with their windows, for a scene with a window system. They lean on each other's bindings.
void InstallAccountFlows(Container& container);

void RegisterAccountFlowViews();

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
