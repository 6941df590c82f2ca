#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Services::Friends {

/// Binds what translates the syncs and notifies of friendship levels and visits.
void BindFriendshipHandlers(Container& container);

}  // namespace Plumtide::Services::Friends
