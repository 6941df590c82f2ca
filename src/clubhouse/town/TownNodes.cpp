/*
 * Implements the arithmetic and comparisons behind the town's nodes. Prices and discount
 * percentages pass through one truncating conversion that copes with odd multipliers. Option
 * entities pair fixed data with a remaining limit and a live cost, and the game mode entity
 * follows the player's level.
 */
#include "clubhouse/town/TownNodes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

using Plumtide::Services::Clubhouse::Catalog::Domain::CostData;
using Plumtide::Services::Clubhouse::Catalog::Domain::LiveAmount;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;

namespace Plumtide::Clubhouse::Town {
namespace {

/// The multiplier comes from the server, so a product may be anything.
int Truncate(float value) {
  // A double holds the largest int exactly; a float would round it up to 2147483648, and the cast
  // would overflow. NaN is tested first because clamp would let it through.
  constexpr auto limit = static_cast<double>(std::numeric_limits<int>::max());
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, -limit, limit));
}

}  // namespace

std::int32_t TownNodeTradeOptionData::GetHashCode() const {
  auto hash = static_cast<std::uint32_t>(Id);
  for (const std::int32_t part : {StartPurchaseLimit, CostData.GetHashCode(), GeneratedData.GetHashCode(),
                                  std::bit_cast<std::int32_t>(CostMultiplier)}) {
    // Unsigned arithmetic lets the product wrap, where signed overflow would be undefined.
    hash = hash * 397 ^ static_cast<std::uint32_t>(part);
  }
  return static_cast<std::int32_t>(hash);
}

int TownNodeTradeOptionData::GetDisplayDiscountPercentage() const { return Truncate((CostMultiplier - 1) * -100); }

int GetDiscountedCost(int baseCost, float costMultiplier) {
  if (baseCost == 0 || costMultiplier == 0) return 0;
  // A price that is not free stays at least 1: a base of 3 at 0.1 gives 0.3, which would truncate
  // to 0.
  return std::max(1, Truncate(static_cast<float>(baseCost) * costMultiplier));
}

TownNodeEntityGameMode::TownNodeEntityGameMode(TownNodeDataGameMode data,
                                               const ReactiveProperty<std::int16_t>& playerLevel)
    : TownNodeEntity(std::move(data)) {
  // Reaching the required level exactly is enough to unlock.
  playerLevel.Subscribe(
      this, [this](std::int16_t level) { _isGameModeUnlocked = level >= Data().GameMode->Data->LevelRequirement; });
}

TownNodeTradeOptionEntity::TownNodeTradeOptionEntity(const TownNodeTradeOptionData& data, LiveAmount available)
    : PurchaseLimit(data.StartPurchaseLimit),
      Data(data),
      CostData(Make<ReactiveCostData>(data.CostData.CurrencyId, std::move(available), data.CostData.Amount)) {}

bool TownNodeTradeOptionEntity::operator==(const TownNodeTradeOptionEntity& other) const {
  // Compares the remaining limit too, so an option differs from its fresh copy once a trade has
  // lowered it.
  return *PurchaseLimit == *other.PurchaseLimit && Data == other.Data && CostData->Equals(*other.CostData);
}

bool TownNodeEntityTrade::operator==(const TownNodeEntityTrade& other) const {
  // Compares the options themselves, not their pointers; order and count matter.
  return std::ranges::equal(TradeOptionEntities, other.TradeOptionEntities,
                            [](const auto& mine, const auto& theirs) { return *mine == *theirs; });
}

}  // namespace Plumtide::Clubhouse::Town
