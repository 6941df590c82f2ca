#pragma once

#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Lobby {

/// Choosing and buying cards, or waiting for the round.
enum class LobbyState { Lobby, Matchmaking };
DESCRIBE_ENUM(LobbyState, Lobby, Matchmaking)

}  // namespace Plumtide::Scenes::Lobby
