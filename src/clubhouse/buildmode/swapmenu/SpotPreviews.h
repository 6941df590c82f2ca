#pragma once

#include <memory>

#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::Clubhouse::Catalog::Proxy {
class ICatalogProxy;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::Clubhouse {

class IItemSwapMenuManager;

/// What the menu draws on the spots: the chosen entry previewed on its spot, and the shadows of the owned items that
/// could stand on an empty one. Nothing of it reaches the server.
class SpotPreviews final : public Object, public IDisposable {
 public:
  SpotPreviews(std::shared_ptr<ItemSwapMenuModel> model, Ref<ItemSwapMenuView> view)
      : _model(std::move(model)), _view(std::move(view)) {}

  void Dispose() override { EndLifetime(); }

  /// Puts the entity on the spot, white, or as the locked silhouette.
  void PreviewOnSpot(const Ref<ItemSpotView>& spotView,
                     std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> entity,
                     bool isLimitedByLevel);
  /// Puts the silhouette of an owned, unplaced item that fits on the spot, if it is empty; whether it did. With
  /// `considerChangedItems` the choice under way counts: what it takes off the selected spot may show elsewhere.
  bool PlaceShadowIfNecessary(const Ref<ItemSpotView>& spotView, bool considerChangedItems);

 private:
  bool QualifiesForShadow(const Ref<ItemSpotView>& spotView, bool considerChangedItems) const;
  Color ShadowColor() const;

  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> _catalogProxy;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<IItemSwapMenuManager> _itemSwapMenuManager;

  std::shared_ptr<ItemSwapMenuModel> _model;
  Ref<ItemSwapMenuView> _view;
};

}  // namespace Plumtide::Scenes::Clubhouse
