#pragma once

// Fixed amounts: prices, costs and rewards.

#include <cstdint>

#include "ui/currency/CurrencyType.h"

namespace Plumtide::Services::Clubhouse::Catalog::Domain {

struct CurrencyData {
  DESCRIBE(CurrencyData, (), (CurrencyId, Amount))

  bool operator==(const CurrencyData&) const = default;
  std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(static_cast<unsigned>(CurrencyId) * 397) ^ Amount;
  }

  CurrencyType CurrencyId = CurrencyType::None;
  int Amount = 0;
};

/// An amount that is needed, and what the player held of the currency at the time: `CostData{price, held}`.
struct CostData : CurrencyData {
  bool CanAfford() const { return AvailableAmount >= Amount; }

  /// What the player holds takes no part.
  bool operator==(const CostData& other) const { return CurrencyData::operator==(other); }
  /// A cost is not a plain amount.
  bool operator==(const CurrencyData&) const { return false; }

  std::int64_t AvailableAmount = 0;
};

struct RewardData {
  /// The id of a currency or of a game item.
  std::int64_t Reward = 0;
  int Amount = 0;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain
