#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Services::Friends {

/// Binds what translates the party's syncs and notifies.
void BindPartyHandlers(Container& container);

}  // namespace Plumtide::Services::Friends
