/*
 * Sends the purchase of a menu entry to the catalog service and, once the result is in, closes the
 * menu, raises the menu's event and reports an error if there was one.
 */
#include "clubhouse/buildmode/swapmenu/SwapMenuPurchase.h"

#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "clubhouse/buildmode/swapmenu/SpotCommit.h"
#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/catalog/domain/CatalogEntities.h"
#include "shop/ShopSignals.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"

namespace Plumtide::Scenes::Clubhouse {

void SwapMenuPurchase::FollowView(ItemSwapMenuView& view) {
  view.ItemBuyClicked.Subscribe(_viewSubscriptions, [this](const SwapMenuEntry& entry) { OnItemBuyClicked(entry); });
}

void SwapMenuPurchase::OnItemBuyClicked(const SwapMenuEntry& entry) {
  // The empty entry is null and other entries may have no catalog item; neither can be bought.
  if (!entry || !entry->CatalogItemEntity) return;
  const auto& item = entry->CatalogItemEntity->CatalogItemData;
  _catalogService->BuyItem(item.BundleId, item.PriceId,
                           {this, [this](const CV::Framework::Shop::BuyCompleteSignal& result) {
                              OnItemBought(result.Success, result.ErrorInfo ? result.ErrorInfo->ErrorMessage : "");
                            }});
}

// The message is taken by value because the coroutine uses it after a wait.
Task<> SwapMenuPurchase::OnItemBought(bool success, std::string errorMessage) {
  // The menu closes after a failed purchase too, and before the event, so listeners do not find it
  // still open.
  co_await _commit->CloseMenu();
  _itemBought->Raise(success);
  if (!success) _toastManager->OpenToast(ErrorToastData("Buying error: " + errorMessage));
}

}  // namespace Plumtide::Scenes::Clubhouse
