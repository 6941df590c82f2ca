#pragma once

// The shop's windows in a scene, and the views they are made of.

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

/// The reward overview in every scene that shows rewards of purchases, and with `withShopWindow` the shop window and
/// its opener too.
void InstallShopWindows(Container& container, bool withShopWindow);
void RegisterShopViews();

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
