#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/modes/domain/GameModeEntity.h"

namespace Nio {
struct PrizePoolConfig;
}

namespace Plumtide::Services::GameModes {

using Domain::GameModeEntity;
using GameModeEntities = std::vector<std::shared_ptr<GameModeEntity>>;

/// The game modes that the server offers, each with its look. A log-out keeps them.
class IGameModeService {
 public:
  virtual ~IGameModeService() = default;

  /// Empty until the server has sent them.
  virtual const GameModeEntities& GameModes() const = 0;
  virtual const std::optional<std::vector<Nio::PrizePoolConfig>>& PrizePoolConfigs() const = 0;

  // These give null if there is no such mode.
  virtual std::shared_ptr<GameModeEntity> GetGameMode(std::string_view gameModeName) const = 0;
  virtual std::shared_ptr<GameModeEntity> GetGameMode(std::int64_t id) const = 0;
  virtual std::shared_ptr<GameModeEntity> GetFirstGameMode() const = 0;
};

}  // namespace Plumtide::Services::GameModes
