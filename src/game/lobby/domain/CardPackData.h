#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/lobby/domain/CardType.h"
#include "platform/core/OrderedMap.h"
#include "ui/currency/CurrencyData.h"

namespace Plumtide::Services::Lobby::Domain {

/// How likely a pack is to deal one type of card, and what that card multiplies.
struct CardConfig {
  std::int8_t Id = 0;
  std::string Name;
  int Weight = 0;
  /// Also shown as the card type's general multiplier.
  int MultiplierCoins = 0;
  int MultiplierSupplies = 0;
  int MultiplierConsumables = 0;
  int MultiplierPrizePool = 0;
  CardType Type = CardType::Basic;
};

/// A kind of cards that a game mode sells.
struct CardPackData {
  int Id = 0;
  std::string Name;
  int UnlockLevel = 0;
  int MaxCardCount = 0;
  /// The price of one card in each currency that is accepted.
  std::vector<Clubhouse::Catalog::Domain::CurrencyData> Prices;
  bool IsVisible = false;
  OrderedMap<CardType, CardConfig> CardConfigs;
};

}  // namespace Plumtide::Services::Lobby::Domain
