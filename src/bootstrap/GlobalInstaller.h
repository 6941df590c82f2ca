#pragma once

#include "platform/container/Container.h"

namespace Plumtide {

/// Binds every service that lasts as long as the process. The order is that in which they are initialised.
struct GlobalInstaller {
  static void InstallBindings(Container& container);
};

/// Makes every feature's views known to templates.
void RegisterViews();

/// Starts the game on the current stage, which ends it when it closes. What `overrides` binds takes the place of the
/// game's own services.
Container& StartProject(const Callback<void(Container&)>& overrides = {});

}  // namespace Plumtide
