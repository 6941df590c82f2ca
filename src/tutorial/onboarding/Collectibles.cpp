#include "tutorial/onboarding/Collectibles.h"

#include <algorithm>

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Onboarding {

using Services::Clubhouse::Catalog::CatalogCollectionEntity;
using Services::Clubhouse::Catalog::CatalogItemEntity;

bool IsCollectibleCurrency(CurrencyType currency) {
  return currency != CurrencyType::Coins && currency != CurrencyType::Diamonds && currency != CurrencyType::Supplies;
}

std::optional<std::size_t> FirstCollectibleCost(const CatalogItemEntity& item) {
  const auto found =
      std::ranges::find_if(item.Costs, [](const auto& cost) { return IsCollectibleCurrency(cost->CurrencyType); });
  if (found == item.Costs.end()) return std::nullopt;
  return static_cast<std::size_t>(found - item.Costs.begin());
}

bool ShowsCollectibleCosts(const CatalogCollectionEntity& collection) {
  return *collection.IsUnlocked() && std::ranges::any_of(collection.CatalogItemEntities, [](const auto& item) {
    return IsCraftedFromCollectibles(*item);
  });
}

bool IsCraftedFromCollectibles(const CatalogItemEntity& item) {
  return item.IsCraftable() && FirstCollectibleCost(item).has_value();
}

}  // namespace Plumtide::Scenes::Onboarding
