#pragma once

// What the collectibles' onboarding looks for in the catalog: costs in the materials and consumables that rounds pay.

#include <cstddef>
#include <optional>

#include "clubhouse/catalog/domain/CatalogEntities.h"

namespace Plumtide::Scenes::Onboarding {

/// Any currency but coins, diamonds and supplies.
bool IsCollectibleCurrency(Services::Clubhouse::Catalog::Domain::CurrencyType currency);
/// The place of the item's first cost in a collectible, if it has one.
std::optional<std::size_t> FirstCollectibleCost(
    const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity& item);
/// An item paid in materials alone, among them a collectible: the one whose cost the onboarding outlines.
bool IsCraftedFromCollectibles(const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity& item);
/// An unlocked collection with such an item. Only its book has a cost to outline, so only it starts the onboarding.
bool ShowsCollectibleCosts(const Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionEntity& collection);

}  // namespace Plumtide::Scenes::Onboarding
