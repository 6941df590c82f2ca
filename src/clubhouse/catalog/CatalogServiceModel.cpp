/*
 * Holds the catalog's sections and answers searches over them. CatalogService fills it through
 * SetCollections; before that and after Clear, each search comes back empty. The lists returned
 * are new, but their pointers lead to the shared entities, so a change to an item shows
 * everywhere.
 */
#include "clubhouse/catalog/CatalogServiceModel.h"

#include <algorithm>
#include <iterator>

using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionPtr;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;

namespace Plumtide::Services::Clubhouse::Catalog {

std::vector<CatalogCollectionPtr> CatalogServiceModel::AllBuyableCatalogEntities() const {
  std::vector<CatalogCollectionPtr> collections;
  if (!_sections) return collections;
  for (const auto& [type, section] : *_sections) {
    if (section->IsBuyable) std::ranges::copy(section->CollectionEntities, std::back_inserter(collections));
  }
  return collections;
}

CatalogEntry CatalogServiceModel::GetFirstEntryForClubItem(const ClubItemData& clubItemData,
                                                           bool shouldIncludedBought) const {
  if (!_sections) return {};
  for (const auto& [type, section] : *_sections) {
    for (const CatalogCollectionPtr& collection : section->CollectionEntities) {
      for (const CatalogItemPtr& item : collection->CatalogItemEntities) {
        // Unless bought ones are wanted, completed items are passed over, so a later entry for the
        // same club item can be the answer.
        const bool wanted = shouldIncludedBought || !*item->IsCompleted();
        if (wanted && *item->CatalogItemData.ClubItemData == clubItemData) return {item, collection};
      }
    }
  }
  return {};
}

std::vector<CatalogCollectionPtr> CatalogServiceModel::CollectionsOf(int sectionType) const {
  if (!_sections || !_sections->contains(sectionType)) return {};
  return _sections->at(sectionType)->CollectionEntities;
}

void CatalogServiceModel::SetCollections(CatalogSectionMap catalogSections) {
  _sections = std::move(catalogSections);
  _isInitialized = true;
}

void CatalogServiceModel::Clear() {
  // With the flag down, CatalogService builds the catalog again at the next client load.
  _isInitialized = false;
  if (_sections) _sections->clear();
}

}  // namespace Plumtide::Services::Clubhouse::Catalog
