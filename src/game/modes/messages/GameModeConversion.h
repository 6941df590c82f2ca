#pragma once

#include "game/modes/GameModeData.h"
#include "protocol/game/GameModeMessages.h"

namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Services::GameModes {

/// The client's form of a mode's rules; the inventory knows the currencies of the payouts. Throws for a mode that
/// lacks something that it cannot be played without.
PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData GetGameModeFromDto(const Nio::SGameModes::GameMode& mode,
                                                                               Inventory::IInventoryService& inventory);

}  // namespace Plumtide::Services::GameModes
