#pragma once

#include "clubhouse/catalog/domain/CatalogEntities.h"
#include "framework/core/signals/Signal.h"

namespace Plumtide::Services::Clubhouse::Catalog {

/// Asks the HUD of the player's own clubhouse to open the catalog at an item.
struct OpenCatalogSignal : Signal {
  DESCRIBE(OpenCatalogSignal, (Signal), (ClubItemIdToOpenTo))

  Domain::Entity::CatalogItemPtr ItemEntityToOpenTo;
  /// Counts if it is above 0 and there is no entity.
  std::int64_t ClubItemIdToOpenTo = 0;

  void Clear() {
    ItemEntityToOpenTo = nullptr;
    ClubItemIdToOpenTo = 0;
  }
};

/// The delivery button of an open catalog book: the catalog closes, so that the deliveries can come.
struct CatalogDeliveryButtonClicked : Signal {
  DESCRIBE_BASES(CatalogDeliveryButtonClicked, Signal)
};

}  // namespace Plumtide::Services::Clubhouse::Catalog
