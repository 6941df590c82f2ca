#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Clubhouse::Town {

/// Binds what translates the town map's syncs and notifies.
void BindTownMapHandlers(Container& container);

}  // namespace Plumtide::Clubhouse::Town
