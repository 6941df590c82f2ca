#pragma once

#include <string>

#include "clubhouse/buildmode/SwapMenuData.h"
#include "platform/container/Inject.h"
#include "platform/core/Event.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Clubhouse::Catalog {
class ICatalogService;
}  // namespace Plumtide::Services::Clubhouse::Catalog

namespace Plumtide::Scenes::Clubhouse {

class ItemSwapMenuView;
class SpotCommit;

/// Buying an entry from the menu. The item comes later by delivery; the menu closes, committing the last owned
/// choice, never the bought one.
class SwapMenuPurchase final : public Object, public IDisposable {
 public:
  /// `itemBought` is the menu's event, raised once the menu has closed.
  SwapMenuPurchase(SpotCommit& commit, Event<bool>& itemBought) : _commit(&commit), _itemBought(&itemBought) {}

  void FollowView(ItemSwapMenuView& view);
  void Dispose() override { EndLifetime(); }

 private:
  void OnItemBuyClicked(const SwapMenuEntry& entry);
  Task<> OnItemBought(bool success, std::string errorMessage);

  Inject<Services::Clubhouse::Catalog::ICatalogService> _catalogService;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;

  SpotCommit* _commit;
  Event<bool>* _itemBought;
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
