#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/messages/Message.h"
#include "game/modes/domain/GameModeData.h"
#include "protocol/game/PrizePoolConfig.h"

namespace Plumtide::PlatformClient::Messages::Sync::Lobby {

/// The rules of every game mode. They come after signing in, and again with each lobby.
struct GameModesSync : MessageSync {
  DESCRIBE(GameModesSync, (MessageSync), (GameModes, PrizePoolConfigs))

  std::vector<std::shared_ptr<Handlers::Sync::Lobby::Domain::GameModeData>> GameModes;
  std::optional<std::vector<Nio::PrizePoolConfig>> PrizePoolConfigs;
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Lobby
