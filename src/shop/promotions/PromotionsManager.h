/*
 * Splits a scene's promotion window manager into a framework base and the game's final class. The
 * base owns the public Initialize and Dispose and offers empty protected hooks; the game's class
 * overrides two of them and adds the ways to open a window. A purchase spans several calls, so its
 * state lives in fields shared between them: the buying flag, the loader, the top bar handle and a
 * weak pointer to the window. BuyCompleteHandler receives the shop's BuyCompleteSignal, the same
 * signal from which the promotions service reports a status.
 */
#pragma once

// Opens the best ready promotion of the scene, and follows a purchase made from its window to its end.

#include <memory>

#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "shop/ShopSignals.h"
#include "shop/promotions/IPTDPromotionsManager.h"
#include "shop/promotions/IPromotionsManager.h"
#include "shop/promotions/PromotionRecords.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories
namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Engine::Core {
class Loader;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories
namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}  // namespace Plumtide::Scenes::Generic::UI::TopBar
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Services::PersonalPromotions {
class IPTDPersonalPromotionsService;
}
namespace Plumtide::Services::Shop {
class IPTDPurchaseService;
}

namespace CV::Framework::PersonalPromotions {
struct PromotionsUpdatedSignal;
}

namespace CV::Framework::PersonalPromotions::Managers {

/// The base of a scene's promotion window manager: it hears of every change to the promotions for as long as it
/// lives, and leaves which promotion to show, and how, to the game.
class PromotionsManager : public Object, public IPromotionsManager, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(PromotionsManager, IPromotionsManager)

  void Initialize() override;
  void Dispose() override;

 protected:
  // The three hooks do nothing by default, so a derived class overrides only those it needs.
  // PTDPersonalPromotionsManager overrides OnInitialize and OnDispose but not
  // PromotionsUpdatedHandler, so a change to the promotions has no effect in it through that hook.
  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  virtual void PromotionsUpdatedHandler(const PromotionsUpdatedSignal&) {}

  Inject<Core::Signals::ISignalSubscriber> _signalSubscriber;

 private:
  // Private, so a derived class cannot renew it by mistake; PTDPersonalPromotionsManager keeps
  // scopes of its own for what it subscribes to.
  Scope _promotionsUpdates{this};
};

}  // namespace CV::Framework::PersonalPromotions::Managers

namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions {

using WindowSystem::Windows::IWindowController;

class IPTDPromotionWindowController;

namespace Managers {

class PTDPersonalPromotionsManager final : public CV::Framework::PersonalPromotions::Managers::PromotionsManager,
                                           public IPTDPromotionsManager {
 public:
  DESCRIBE_BASES(PTDPersonalPromotionsManager, CV::Framework::PersonalPromotions::Managers::PromotionsManager,
                 IPTDPromotionsManager)
  static constexpr const char* PurchaseCancelledError = "usercancelled";

  // C++ picks a default argument from the static type of the call, so changing the default here
  // does not change it for calls made through the interface.
  void TryOpenPromotionWindow(OnOpened onOpened = {}) override;
  void TryOpenSpecificPromotionWindow(std::shared_ptr<PTDPromotionWithType> promotion, OnOpened onOpened = {}) override;
  void OpenWhenReady(Lifetime owner) override;

 private:
  using PromotionPtr = std::shared_ptr<PTDPromotionWithType>;

  void OnInitialize() override;
  void OnDispose() override { _listening.Renew(); }
  bool TryOpen(const PromotionPtr& promotion, const OnOpened& onOpened, bool logMissingBundle);
  std::shared_ptr<IWindowController> OpenPromotion(const PromotionPtr& promotion, WindowParameters parameters);
  void PersonalPromotionControllerOnBuyClicked();
  Task<> ShowLoader();
  Task<> OpenNextFrame();
  void BuyCompleteHandler(const CV::Framework::Shop::BuyCompleteSignal& signal);
  void OnSuccess(const CV::Framework::Shop::BuyCompleteSignal& signal);
  void OnFailure(const CV::Framework::Shop::BuyCompleteSignal& signal);
  void HideLoader();
  // The raw pointer does not own the window, and the manager itself holds the window only weakly,
  // so use the result at once and do not store it.
  IPTDPromotionWindowController* CurrentWindow() const;

  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<Services::PersonalPromotions::IPTDPersonalPromotionsService> _promotionsService;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<ISignalSender> _signalSender;
  Inject<IWindowManager> _windowManager;
  Inject<CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;
  Inject<Services::Shop::IPTDPurchaseService> _ptdPurchaseService;

  Ref<Engine::Core::Loader> _loader;
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  std::uint32_t _topBarOperationHandle = 0;
  bool _isBuyingPromotion = false;
  // Weak, so that the manager does not keep a closed window alive. It must be locked before use,
  // and the lock gives null once the window is gone.
  std::weak_ptr<IWindowController> _currentPromotionWindow;
  // Separate scopes let one group of subscriptions be renewed without touching the others:
  // OnDispose renews this one alone.
  Scope _listening{this};
  Scope _windowEvents{this};
  Scope _loaderCreation{this};
};

}  // namespace Managers

}  // namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions
