#include "shop/ui/ShopWindowsInstaller.h"

#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"
#include "shop/purchasing/StoreSheet.h"
#include "shop/ui/ShopFactory.h"
#include "shop/ui/ShopMapper.h"
#include "shop/ui/ShopRewardOverview.h"
#include "shop/ui/ShopTiles.h"
#include "shop/ui/ShopWindow.h"
#include "shop/ui/ShopWindowOpener.h"

using Plumtide::Scenes::Clubhouse::Factory::ShopFactory;
using Plumtide::Scenes::Clubhouse::Mapper::ShopMapper;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDBundleView;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDCategoryView;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDRewardedVideoBundleView;
using Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowView;

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

void InstallShopWindows(Container& container, bool withShopWindow) {
  container.Bind<ShopFactory>().NonLazy();
  container.Bind<ShopMapper>().NonLazy();
  if (!withShopWindow) return;
  container.Bind<CV::Framework::Shop::UI::ShopWindowContentBuilder>();
  container.Bind<ShopWindowOpener>();
}

void RegisterShopViews() {
  ViewTypes::Register<PTDShopWindow, PTDCategoryView, PTDBundleView, PTDRewardedVideoBundleView,
                      PtdShopRewardOverviewWindowView>();
  ViewTypes::Register<Services::Shop::StoreSheetView>();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
