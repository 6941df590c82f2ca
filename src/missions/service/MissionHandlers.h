#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Missions::Core {

/// Binds what translates the missions' syncs and notifies.
void BindMissionHandlers(Container& container);

}  // namespace CV::Framework::Missions::Core
