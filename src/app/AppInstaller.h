#pragma once

#include "platform/core/Object.h"

namespace Plumtide {

/// Binds the application's state machine, which shows the splash as soon as the container starts.
void InstallAppStates(Container& container);

/// Binds the connection monitor and its indicator.
void InstallConnectionMonitor(Container& container);

void RegisterAppViews();

}  // namespace Plumtide
