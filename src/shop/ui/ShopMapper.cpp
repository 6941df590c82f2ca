/*
 * Registers the shop's window controllers together with the factory methods that make their views.
 */
#include "shop/ui/ShopMapper.h"

#include "framework/core/windows/IWindowRegistration.h"
#include "shop/ui/ShopFactory.h"
#include "shop/ui/ShopRewardOverview.h"
#include "shop/ui/ShopWindow.h"

namespace Plumtide::Scenes::Clubhouse::Mapper {

void ShopMapper::Initialize() {
  _windowRegistration->Register<UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowController>(
      _shopFactory.Get(), &Factory::ShopFactory::CreateRewardOverview);
  // The content builder is an optional injection. Without it the shop window is not registered,
  // while the reward overview above still is.
  if (_contentBuilder) {
    _windowRegistration->Register<UI::Shop::PTDShopWindowController>(_shopFactory.Get(),
                                                                     &Factory::ShopFactory::CreateShopScreen);
  }
}

}  // namespace Plumtide::Scenes::Clubhouse::Mapper
