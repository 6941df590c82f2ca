#include "shop/ui/ShopWindowOpener.h"

#include "framework/core/features/FeaturesConfig.h"
#include "shop/purchasing/IPurchaseService.h"
#include "shop/ui/ShopWindow.h"
#include "ui/toasts/ErrorToastData.h"

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

void ShopWindowOpener::OpenShop() {
  if (!FeaturesConfig::PaymentsEnabled()) return;
  if (!_purchaseService->IsAvailable()) return _toastManager->OpenToast(ErrorToastData("Shop is unavailable"));
  _signalSender->SendEmpty<Signals::ShopWindowOpened>();
  _windowManager->Open<PTDShopWindowController>(nullptr, true);
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
