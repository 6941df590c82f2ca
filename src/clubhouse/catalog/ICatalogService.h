#pragma once

#include <optional>

#include "clubhouse/catalog/domain/CatalogEntities.h"
#include "framework/core/signals/Signal.h"
#include "platform/core/OrderedMap.h"

namespace CV::Framework::Shop {
struct BuyCompleteSignal;
}

namespace Plumtide::Services::Clubhouse::Catalog::Signals {

/// The client has loaded, and the catalog is built.
struct CatalogEntitiesLoaded : Signal {
  DESCRIBE_BASES(CatalogEntitiesLoaded, Signal)
};

}  // namespace Plumtide::Services::Clubhouse::Catalog::Signals

namespace Plumtide::Services::Clubhouse::Catalog {

using Domain::Entity::CatalogCollectionPtr;

/// By the type of the section's category, see PTDCategoryType.
using CatalogSectionMap = OrderedMap<int, std::shared_ptr<Domain::Entity::CatalogSectionEntity>>;

/// An item and the collection that it is in, or two nulls.
struct CatalogEntry {
  Domain::Entity::CatalogItemPtr Item;
  CatalogCollectionPtr Collection;
};

/// The built catalog. Each session has entities of its own.
class ICatalogServiceModel {
 public:
  virtual ~ICatalogServiceModel() = default;

  virtual bool IsInitialized() const = 0;
  /// Absent before the first build, and empty between two sessions.
  virtual const std::optional<CatalogSectionMap>& CatalogSections() const = 0;
  virtual std::vector<CatalogCollectionPtr> AllBuyableCatalogEntities() const = 0;
  /// Completed items are passed over unless `shouldIncludedBought`.
  virtual CatalogEntry GetFirstEntryForClubItem(const Domain::ClubItemData& clubItemData,
                                                bool shouldIncludedBought) const = 0;
};

class ICatalogService {
 public:
  using BuyCallback = Callback<void(const CV::Framework::Shop::BuyCompleteSignal&)>;

  virtual ~ICatalogService() = default;

  /// The item arrives as a delivery. The callback takes the place of one that still waits for the same bundle.
  virtual void BuyItem(std::int64_t bundleId, std::int64_t priceId, BuyCallback callback) = 0;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog
