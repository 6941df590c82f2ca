#pragma once

#include "clubhouse/catalog/domain/CatalogEntities.h"

namespace Plumtide::Services::ItemProgress {

/// How far the player has come towards affording an item, from 0 to 1, before and after the last gain.
struct ItemProgressInfo {
  float OldProgress = 0;
  float NewProgress = 0;
  Clubhouse::Catalog::Domain::Entity::CatalogItemPtr CatalogItemEntity;
};

}  // namespace Plumtide::Services::ItemProgress
