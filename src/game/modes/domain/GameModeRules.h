#pragma once

// The sections of a game mode's rules.

#include <memory>
#include <string>
#include <vector>

#include "game/lobby/domain/PowerUpData.h"
#include "game/round/domain/Pattern.h"
#include "platform/core/OrderedMap.h"
#include "ui/currency/CurrencyData.h"

namespace Plumtide::Services::Game::Domain::Config {

using Clubhouse::Catalog::Domain::CurrencyData;

struct BallDispenseConfig {
  /// A factor on the speed at which a new ball rolls in.
  float BallSpeed = 0;
  /// How many balls stay on the screen.
  int BallLimit = 0;
  float BallSize = 0;
  /// The name of an easing curve.
  std::string AnimationType;
  int SpawnDelay = 0;
};

struct BingoCallConfig {
  bool EnableCallButton = false;
  /// Bingo may be called without a complete pattern.
  bool FalseBingoCall = false;
  bool PunishFalseCalls = false;
  /// Every call that is answered locks the card.
  bool CallLocksCard = false;
  /// For how many seconds a false call holds the button back.
  float FalseBingoCooldown = 0;
};

struct DaubConfig {
  /// A number can be daubed before it is drawn.
  bool FalseDaubing = false;
  /// A false daub can be taken back.
  bool DaubCorrection = false;
};

struct BingoPatternConfig {
  int HighlightCount = 0;
  std::vector<std::shared_ptr<const Scenes::Game::Domain::Pattern>> Patterns;
};

struct BingoPayoutData {
  bool operator==(const BingoPayoutData&) const = default;

  Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType CurrencyType{};
  int Amount = 0;
};

struct BingoRewardConfig {
  /// By bingo rank, from 1. A rank without an entry pays nothing.
  OrderedMap<int, BingoPayoutData> BingoPayoutTable;
};

/// The first so many full cards win the mode's prize, or else, if that number is 0, the first so many patterns.
struct BingoWinConfig {
  int AmountOfCallablePatterns = 0;
  int AmountOfFullCardPatterns = 0;
};

/// The eight power-ups, by id.
std::vector<Lobby::Domain::PowerUps::PowerUpData> AllPowerUps();

struct PowerUpConfig {
  int PowerUpEnergyLimit = 0;
  int PowerUpEnergyCost = 0;
  int PowerUpStartEnergy = 0;
  std::vector<Lobby::Domain::PowerUps::PowerUpData> AvailablePowerUps = AllPowerUps();
};

struct PowerUpRollConfig {
  bool Enabled = false;
  CurrencyData FirstRollPrice;
  CurrencyData ReRollPrice;
};

}  // namespace Plumtide::Services::Game::Domain::Config
