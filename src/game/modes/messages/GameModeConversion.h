#pragma once

#include "game/modes/domain/GameModeData.h"
#include "protocol/game/GameModeMessages.h"

namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::PlatformClient::Handlers::Sync::Lobby {

/// The client's form of a mode's rules; the inventory knows the currencies of the payouts. Throws for a mode that
/// lacks something that it cannot be played without.
Domain::GameModeData GetGameModeFromDto(const Nio::SGameModes::GameMode& mode,
                                        Services::Inventory::IInventoryService& inventory);

}  // namespace Plumtide::PlatformClient::Handlers::Sync::Lobby
