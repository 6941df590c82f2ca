/*
 * Builds a catalog from the bottom up: NewItem makes the items, NewCollection wraps items, and
 * NewSection wraps collections. Items and collections are both built with the sample's own Level,
 * which starts at 1, while a section takes nothing but its collections.
 */
#pragma once

#include "clubhouse/catalog/CatalogServiceModel.h"

namespace Testing {

/// Writes the catalog of a test, whose items all cost 100 of a purse of their own.
struct CatalogSamples {
  using Purse = Platform::ReactiveProperty<std::int64_t>;
  using Item = Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity;
  using Collection = Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionEntity;
  using Section = Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogSectionEntity;

  // The default argument is evaluated on each call, so two plain calls give items with separate
  // purses. Pass the same purse to several items to let them draw on one balance.
  std::shared_ptr<Item> NewItem(std::shared_ptr<Purse> purse = std::make_shared<Purse>()) {
    using namespace Plumtide;
    const Services::Clubhouse::Catalog::Domain::Data::CatalogItemData data{
        .ClubItemData = std::make_shared<Services::Clubhouse::Catalog::Domain::ClubItemData>(), .MaxAmount = 1};
    return Make<Item>(data,
                      Item::CostList{Make<Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData>(
                          Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType::Coins, purse, 100)},
                      0, Level);
  }

  std::shared_ptr<Collection> NewCollection(std::int64_t id, int unlockLevel,
                                            std::vector<std::shared_ptr<Item>> items) {
    Plumtide::Services::Clubhouse::Catalog::Domain::Data::CatalogCollectionData data{.Id = id,
                                                                                     .UnlockLevel = unlockLevel};
    // The data lists the same CatalogItemData that the item entities carry, in the same order.
    // This has to run before the return below, which moves `items` away.
    for (const auto& item : items) data.CatalogItems.push_back(item->CatalogItemData);
    return Platform::Make<Collection>(std::move(data), std::move(items), Level);
  }

  static std::shared_ptr<Section> NewSection(std::vector<std::shared_ptr<Collection>> collections) {
    return std::make_shared<Section>(std::move(collections));
  }

  Platform::ReactiveProperty<std::int16_t> Level{1};
};

}  // namespace Testing
