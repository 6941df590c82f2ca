#pragma once

#include "platform/core/Object.h"

namespace Plumtide {

/// Binds the connection monitor and its indicator.
void InstallConnectionMonitor(Container& container);

void RegisterAppViews();

}  // namespace Plumtide
