#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Services::GameModes {

/// Binds what turns the server's rule sets into a GameModesSync.
void BindGameModeHandlers(Container& container);

}  // namespace Plumtide::Services::GameModes
