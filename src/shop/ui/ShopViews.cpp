/*
 * Makes the shop's view classes known to ViewTypes in one call, so that the code that starts the
 * shop need not name them.
 */
#include "shop/ui/ShopViews.h"

#include "platform/scene/ViewTypes.h"
#include "shop/purchasing/StoreSheet.h"
#include "shop/ui/ShopRewardOverview.h"
#include "shop/ui/ShopTiles.h"
#include "shop/ui/ShopWindow.h"

using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDBundleView;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDCategoryView;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDRewardedVideoBundleView;
using Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowView;

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

void RegisterShopViews() {
  ViewTypes::Register<PTDShopWindow, PTDCategoryView, PTDBundleView, PTDRewardedVideoBundleView,
                      PtdShopRewardOverviewWindowView>();
  // The dialog comes from the purchasing code and another namespace, and is registered here so
  // that one call covers the whole shop.
  ViewTypes::Register<Services::Shop::StoreSheetView>();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
