#pragma once

// The power-ups, and the set of them that a player takes into a round.

#include <string>
#include <vector>

#include "platform/reflection/Describe.h"

namespace Plumtide::PlatformClient::Messages::Sync::Lobby::Domain {

enum class RerollPowerUpsStatus { Success, NoCardsBought, NotEnoughMoney };
DESCRIBE_ENUM(RerollPowerUpsStatus, Success, NoCardsBought, NotEnoughMoney)

}  // namespace Plumtide::PlatformClient::Messages::Sync::Lobby::Domain

namespace Plumtide::Services::Lobby::Domain::PowerUps {

using PlatformClient::Messages::Sync::Lobby::Domain::RerollPowerUpsStatus;

enum class PowerUpRarity { Common, Rare, Epic, Legendary };
DESCRIBE_ENUM(PowerUpRarity, Common, Rare, Epic, Legendary)

/// The first three daub at once. The others are placed on a cell, and take effect when it is daubed.
enum class PowerUpType {
  SingleDaub = 1,
  DoubleDaub,
  TripleDaub,
  InstantBingo,
  DoubleRewards,
  FreeCoins,
  FreeEnergy,
  FreeCollectibles
};
DESCRIBE_ENUM(PowerUpType, SingleDaub, DoubleDaub, TripleDaub, InstantBingo, DoubleRewards, FreeCoins, FreeEnergy,
              FreeCollectibles)

struct PowerUpData {
  bool operator==(const PowerUpData&) const = default;

  /// Every power-up that the game knows is listed with its id, so none keeps this placeholder.
  PowerUpType Id{};  // NOLINT(bugprone-invalid-enum-default-initialization)
  std::string TitleLocalizationKey;
  PowerUpRarity Rarity = PowerUpRarity::Common;
  std::string ImagePath;
  std::string DescriptionLoca;
};

struct PowerUpSetData {
  /// In the order in which they come up.
  std::vector<PowerUpData> PowerUps;
  /// The set was restored with cards that had been bought before, not just rolled.
  bool AreOldPowerUps = false;
};

struct ReRollResult {
  RerollPowerUpsStatus BuyStatus = RerollPowerUpsStatus::Success;
};

}  // namespace Plumtide::Services::Lobby::Domain::PowerUps
