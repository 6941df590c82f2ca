#pragma once

#include "clubhouse/catalog/domain/CatalogEntities.h"

namespace Plumtide::Services::Clubhouse {
class PtdSectionEntity;
}

namespace Plumtide::Services::ItemProgress {

/// Chooses the one toast that greets the player at home: a section that can be unlocked, or else an item to save up
/// for.
class IItemProgressProxy {
 public:
  virtual ~IItemProgressProxy() = default;

  /// That of the last item toast, or null.
  virtual const Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& LastShownItem() const = 0;
  /// Does nothing during the tutorial.
  virtual void TryOpenToast() = 0;
  /// Of the locked sections with a price whose level is reached, the one that needs the lowest. Null if there is none.
  virtual std::shared_ptr<Clubhouse::PtdSectionEntity> GetBuyableSectionEntity() const = 0;
};

}  // namespace Plumtide::Services::ItemProgress
