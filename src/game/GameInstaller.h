#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace Plumtide::Services::Game {

/// The lobby's service, with the party and the player's last choice.
void InstallLobbyService(Container& container);
/// The services of the round and of its results.
void InstallGameServices(Container& container);

}  // namespace Plumtide::Services::Game
