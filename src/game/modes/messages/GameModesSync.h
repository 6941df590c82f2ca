#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/messages/Message.h"
#include "game/modes/GameModeData.h"
#include "protocol/game/PrizePoolConfig.h"

namespace Plumtide::Services::GameModes {

/// The rules of every game mode. They come after signing in, and again with each lobby.
struct GameModesSync : MessageSync {
  DESCRIBE(GameModesSync, (MessageSync), (GameModes, PrizePoolConfigs))

  std::vector<std::shared_ptr<GameModeData>> GameModes;
  std::optional<std::vector<Nio::PrizePoolConfig>> PrizePoolConfigs;
};

}  // namespace Plumtide::Services::GameModes
