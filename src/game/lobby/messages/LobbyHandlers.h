#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Services::Lobby {

/// Binds what translates a lobby's syncs and notifies.
void BindLobbyHandlers(Container& container);

}  // namespace Plumtide::Services::Lobby
