#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Generic {

/// Binds the pools and factories of the UI that all scenes share, in the project's container.
void InstallSharedUi(Container& container);

void RegisterSharedUiViews();

}  // namespace Plumtide::Scenes::Generic
