#pragma once

#include "framework/core/Namespaces.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Inject.h"
#include "platform/core/Object.h"
#include "platform/reflection/Describe.h"
#include "ui/topbar/IShopWindowOpener.h"

namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Shop {
class IPTDPurchaseService;
}

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

/// Opens the shop window from the top bar and the card selection, if the store sells.
class ShopWindowOpener final : public Object, public Generic::UI::TopBar::IShopWindowOpener {
 public:
  DESCRIBE_BASES(ShopWindowOpener, IShopWindowOpener)
  void OpenShop() override;

 private:
  Inject<Services::Shop::IPTDPurchaseService> _purchaseService;
  Inject<ISignalSender> _signalSender;
  Inject<IWindowManager> _windowManager;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
