#pragma once

#include "platform/container/Container.h"

namespace Plumtide::Services::Support {

/// The game's support service, with the project's log files, its screenshots and the reports' handlers.
void InstallPtdSupport(Container& container);

}  // namespace Plumtide::Services::Support
