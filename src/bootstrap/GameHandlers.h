#pragma once

#include "platform/core/Object.h"

namespace Plumtide {

/// Binds the handlers of the game's own messages.
void BindGameHandlers(Container& container);

}  // namespace Plumtide
