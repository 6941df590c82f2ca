#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Gifts {

/// Binds what translates the syncs and notifies of gifts, of requests for them, and the web API's commands.
void BindGiftHandlers(Container& container);

}  // namespace CV::Framework::Gifts
