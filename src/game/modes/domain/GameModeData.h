#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/lobby/domain/CardPackData.h"
#include "game/modes/domain/GameModeRules.h"

namespace Plumtide::Services::GameModes {
struct GameModeClientConfig;
}  // namespace Plumtide::Services::GameModes

namespace Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain {

struct Range {
  int Min = 0;
  int Max = 0;
};

/// All the rules of one game mode. Each message from the server brings new records, and a round keeps the one that it
/// began with.
struct GameModeData {
  std::int64_t Id = 0;
  /// The mode's look is found by this.
  std::string Name;
  std::string NameLocalizationId;
  std::string DescriptionLocaId;
  std::int64_t LevelRequirement = 0;
  /// The shop product that each card pack can win, in the order of the packs.
  std::optional<std::vector<std::int64_t>> Prizes;
  /// In milliseconds.
  std::int64_t PrizePoolUpdateTime = 0;
  int MaxBingos = 0;
  Range PlayerCountRange;
  bool AreNumbersSorted = false;
  std::vector<Services::Lobby::Domain::CardPackData> CardPackData;
  Services::Game::Domain::Config::BallDispenseConfig BallDispenseConfig;
  Services::Game::Domain::Config::DaubConfig DaubConfig;
  Services::Game::Domain::Config::BingoPatternConfig BingoPatternConfig;
  Services::Game::Domain::Config::BingoCallConfig BingoCallConfig;
  Services::Game::Domain::Config::BingoRewardConfig BingoRewardConfig;
  Services::Game::Domain::Config::PowerUpConfig PowerUpConfig;
  Services::Game::Domain::Config::PowerUpRollConfig PowerUpRollConfig;
  Services::Game::Domain::Config::BingoWinConfig WinConfig;
  /// The mode daubs by itself.
  bool IsAutoPlayEnabled = false;

  // The game-mode service fills these in.
  std::shared_ptr<const Services::GameModes::GameModeClientConfig> ClientConfig;
  /// The mode is always on offer, not only while a town node has it.
  bool IsLobbyMode = false;
};

}  // namespace Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain
