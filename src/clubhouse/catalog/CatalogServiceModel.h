/*
 * Keeps the built catalog as one optional map of sections and serves it to readers, both whole and
 * through narrower lookups.
 */
#pragma once

#include "clubhouse/catalog/ICatalogService.h"
#include "framework/core/clearable/IClearable.h"

namespace Plumtide::Services::Clubhouse::Catalog {
using CV::Framework::Clearable::IClearable;

using Domain::Entity::CatalogCollectionPtr;

class CatalogServiceModel final : public ICatalogServiceModel, public IClearable {
 public:
  DESCRIBE_BASES(CatalogServiceModel, ICatalogServiceModel, IClearable)

  bool IsInitialized() const override { return _isInitialized; }
  // A reference to the member itself: a caller that holds on to it sees later changes, not a
  // snapshot.
  const std::optional<CatalogSectionMap>& CatalogSections() const override { return _sections; }
  // The list is a copy whose shared pointers keep their collections alive, even if the sections
  // are replaced.
  std::vector<CatalogCollectionPtr> AllBuyableCatalogEntities() const override;
  CatalogEntry GetFirstEntryForClubItem(const Domain::ClubItemData& clubItemData,
                                        bool shouldIncludedBought) const override;

  /// Empty if there is no such section.
  std::vector<CatalogCollectionPtr> CollectionsOf(int sectionType) const;
  void SetCollections(CatalogSectionMap catalogSections);
  void Clear() override;

 private:
  bool _isInitialized = false;
  std::optional<CatalogSectionMap> _sections;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog
