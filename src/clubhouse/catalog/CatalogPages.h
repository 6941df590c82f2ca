#pragma once

// The catalog as books of collections, each laid out on pages.

#include "clubhouse/catalog/CatalogClientConfig.h"
#include "clubhouse/catalog/domain/CatalogEntities.h"
#include "platform/core/OrderedMap.h"

namespace Plumtide::Scenes::Clubhouse {
class CatalogItemComponentModel;
}

namespace Plumtide::Services::Clubhouse::Catalog::Proxy {

using Domain::Entity::CatalogCollectionPtr;

struct CatalogPageData {
  int TotalPageItemCount() const { return static_cast<int>(Items.size()); }
  /// The page's view picks one of its layouts by this.
  int VariationIndex() const;
  void ResetOnCloseCatalog() { ItemComponentEntities.clear(); }

  CatalogCollectionPtr Collection;
  /// On a collection's first page.
  bool ShowHeader = false;
  int PageIndex = 0;
  /// The page's places. Those at the end may be null.
  std::vector<Domain::Entity::CatalogItemPtr> Items;
  int UsedItemCount = 0;
  /// For the catalog's pop-up, which keeps the models of the page's items here while it is open.
  OrderedMap<std::int64_t, std::shared_ptr<Scenes::Clubhouse::CatalogItemComponentModel>> ItemComponentEntities;
};

struct CatalogPageCollection {
  /// Its place in the book before that is sorted by level.
  int CollectionIndex = 0;
  std::vector<std::shared_ptr<CatalogPageData>> Pages;
  CatalogCollectionPtr CatalogCollectionEntity;
  std::shared_ptr<const Catalog::CatalogClientSectionConfig> CatalogClientSectionConfig;
};

/// One book.
struct CatalogCollectionGroup {
  std::shared_ptr<const Catalog::CatalogGroup> CatalogGroup;
  /// By unlock level.
  std::vector<std::shared_ptr<const CatalogPageCollection>> Collections;
};

/// Spreads the items over pages of the given sizes, in a pattern that the collection's id shifts, and avoids a last
/// page with a single item where the sizes allow it. Throws unless there are sizes and all are positive.
std::vector<std::shared_ptr<CatalogPageData>> LayOutPages(const CatalogCollectionPtr& collection,
                                                          const std::vector<int>& pageSizes);

}  // namespace Plumtide::Services::Clubhouse::Catalog::Proxy
