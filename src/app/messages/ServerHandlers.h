#pragma once

#include "platform/core/Object.h"

namespace Plumtide::PlatformClient {

/// Binds what translates the server's notices about itself, and the search for a user's id.
void BindServerHandlers(Container& container);

}  // namespace Plumtide::PlatformClient
