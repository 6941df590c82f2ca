#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Services::Town {

/// Binds what translates the town map's syncs and notifies.
void BindTownMapHandlers(Container& container);

}  // namespace Plumtide::Services::Town
