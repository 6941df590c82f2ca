#pragma once

#include "clubhouse/catalog/ICatalogService.h"
#include "shop/catalog/domain/ShopEntities.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::Services::Clubhouse::Catalog {

using Domain::ClubItemData;
using Domain::Entity::PlayerLevel;

/// Makes the catalog from the shop's category for it: subcategories are sections, theirs are collections, and bundles
/// are items. A bundle that makes no sense as an item is logged and left out.
class CatalogBuilder {
 public:
  static constexpr std::string_view CatalogLocaNameTemplate = "catalog_collection_name_{0}";
  static constexpr int CatalogSectionLocaInterval = 1000;

  CatalogBuilder(IInventoryService& inventory, const PlayerLevel& playerLevel)
      : _inventory(inventory), _playerLevel(playerLevel) {}

  CatalogSectionMap Build(const CV::Framework::Shop::Data::Entities::Category& catalog) const;

 private:
  using Bundle = CV::Framework::Shop::Data::Entities::Bundle;
  using Category = CV::Framework::Shop::Data::Entities::Category;

  std::shared_ptr<Domain::Entity::CatalogSectionEntity> BuildSection(const Category& section) const;
  Domain::Entity::CatalogCollectionPtr BuildCollection(const Category& collection, int sectionType, int number) const;
  Domain::Entity::CatalogItemPtr BuildItem(const Bundle& bundle, int sectionType) const;
  std::shared_ptr<ClubItemData> ClubItemOf(const Bundle& bundle) const;
  std::int64_t CountWon(const ClubItemData& prize) const;

  IInventoryService& _inventory;
  const PlayerLevel& _playerLevel;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog
