#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Friends {

/// Binds what translates the friend list's syncs and notifies. While the feature is off, only renames get through.
void BindFriendListHandlers(Container& container);

}  // namespace CV::Framework::Friends
