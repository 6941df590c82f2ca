/*
 * Decides what counts as a collectible cost for the onboarding, each test resting on a narrower
 * one: a currency, then an item's first matching cost, then an unlocked collection holding at
 * least one such item.
 */
#include "tutorial/onboarding/Collectibles.h"

#include <algorithm>

#include "framework/core/extensions/EnumerableExtensions.h"

using Plumtide::PlatformClient::Extensions::FindIndexOf;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Onboarding {

using Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionEntity;
using Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity;

bool IsCollectibleCurrency(CurrencyType currency) {
  return currency != CurrencyType::Coins && currency != CurrencyType::Diamonds && currency != CurrencyType::Supplies;
}

std::optional<std::size_t> FirstCollectibleCost(const CatalogItemEntity& item) {
  // The result is an index into Costs as listed: with coins first and a collectible second it is
  // 1. A negative result means no match.
  const int found = FindIndexOf(item.Costs, [](const auto& cost) { return IsCollectibleCurrency(cost->CurrencyType); });
  if (found < 0) return std::nullopt;
  return static_cast<std::size_t>(found);
}

bool ShowsCollectibleCosts(const CatalogCollectionEntity& collection) {
  // A locked collection is rejected before its items are looked at.
  return *collection.IsUnlocked() && std::ranges::any_of(collection.CatalogItemEntities, [](const auto& item) {
    return IsCraftedFromCollectibles(*item);
  });
}

bool IsCraftedFromCollectibles(const CatalogItemEntity& item) {
  return item.IsCraftable() && FirstCollectibleCost(item).has_value();
}

}  // namespace Plumtide::Scenes::Onboarding
