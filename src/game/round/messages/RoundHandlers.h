#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Services::Game {

/// Binds what translates a round's syncs and notifies.
void BindRoundHandlers(Container& container);

}  // namespace Plumtide::Services::Game
