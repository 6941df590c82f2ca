/*
 * Declares the window as a view that knows only scrolling, toggles and the overlay, and a
 * controller that decides what is shown and sold. The view reports through its two events, and the
 * controller answers by calling the view's public methods. A purchase spans several calls, so its
 * state lives in the controller's members and not in the view.
 */
#pragma once

// The game's shop window: the in-game shop's categories side by side, the first as the large deals, with the bundles
// that the player may buy now.

#include "engine/core/Loader.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "shop/ui/ShopWindowKit.h"
#include "shop/ui/ShopWindowSignals.h"
#include "ui/currency/CurrencyType.h"
#include "ui/topbar/TopBarAttaching.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::Clubhouse::UI::Shop::Components {
class PTDRewardedVideoBundleView;
}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop::Components

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

class IRewardedVideoBundleFactory;

// Joins the window system's model with the shop's interface and adds nothing of its own.
class PTDShopWindowModel final : public WindowSystem::Windows::WindowModel,
                                 public CV::Framework::Shop::UI::Windows::IShopWindowModel {};

class PTDShopWindow final : public CV::Framework::Shop::UI::Windows::ShopWindow<PTDShopWindowModel> {
 public:
  // Carries the index of the chosen toggle. The controller receives it and calls MoveToCategory,
  // so the view does not move by itself on a toggle.
  Event<int> RequestMoveToCategory;
  Event<> WindowShowEnd;

  ScrollView& GetScrollView() const { return *_scrollView; }
  // OnBundleClick reads this to refuse clicks while a purchase runs.
  bool IsLoadingActive() const { return _isLoadingActive; }
  void SetLoadingActive(bool active);
  /// Brings the category's tile to the left edge.
  void MoveToCategory(int index);

 private:
  void Awake() override;
  void OnEnable() override;
  // Ends what OnEnable subscribed; the two must stay a pair.
  void OnDisable() override { _toggleListening.Renew(); }
  void OnShowEndEvent() override { WindowShowEnd.Raise(); }
  void OnToggleChanged(bool on);
  void SnapToNearestCategory();
  void ScrollTo(float offset);

  WiredList<Toggle> _categoriesToggles{this, "categoriesToggles", {}};
  Wired<ScrollView> _scrollView{this, "scrollView"};
  Wired<Engine::Core::Loader> _loader{this, "loader"};
  // The length of a scroll to a category, 0.25 seconds unless the layout sets another value.
  Wired<Seconds> _snapTime{this, "snapTime", 0.25s};
  // Kept beside the loader so that the state can be asked for without asking the widget.
  bool _isLoadingActive = false;
  // Separate from the window's own lifetime, as the toggles are heard only while the window is
  // enabled.
  Scope _toggleListening{this};
  // The one scroll tween. ScrollTo and the start of a drag kill it before the offset gets another
  // writer.
  Tween _snap;
};

class PTDShopWindowController final
    : public CV::Framework::Shop::UI::ShopWindowController<PTDShopWindow, PTDShopWindowModel>,
      public Generic::UI::TopBar::Attaching::ITopBarCustomAttachable,
      public Generic::UI::TopBar::Attaching::ITopBarInteractable {
 public:
  // Compared with the result of PurchaseFailureReason, which is in lower case, so this must be
  // too.
  static constexpr const char* PurchaseCancelledError = "usercancelled";
  static constexpr int NotEnoughMoney = 9;

  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> GetTopBarAttachmentSettings()
      const override;
  void SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) override;
  /// For a rewarded-video tile whose video could not be shown. The shop makes no such tile today.
  void OnAdvertisingErrorOccurred(const std::string& errorDescription);

 private:
  using Bundle = CV::Framework::Shop::Data::Entities::Bundle;
  using Price = CV::Framework::Shop::Data::Entities::Price;

  void OnApplyView(PTDShopWindow& view) override;
  void OnCloseView(PTDShopWindow& view) override;
  void OnViewDestroyed() override;
  // Also called by ShowPurchased, with _isRefreshing set, to remove tiles without adding new ones.
  Task<> CreateContent() override;
  void Buy(Ref<CV::Framework::Shop::UI::BundleView> bundleView) override;
  // Must run before the shop service is asked to buy, because OnBuyComplete ignores a completion
  // while _isBuying is false.
  void OnBuyStart(const std::shared_ptr<Bundle>& bundle, const std::shared_ptr<Price>& price,
                  Nio::DeliveryType deliveryType) override;
  void OnBuyComplete(const CV::Framework::Shop::BuyCompleteSignal& signal) override;
  void OnBundleClick(Ref<CV::Framework::Shop::UI::BundleView> bundleView) override;

  bool PassesLevel(const CV::Framework::Shop::Data::Entities::ConstrainableEntity& entity) const;
  bool IsShown(const CV::Framework::Shop::Data::Entities::Category& category) const;
  bool IsSoldOut(const Bundle& bundle) const;
  // Takes the category's bundle tiles along, but does nothing if the category itself has no tile.
  void DestroyCategory(const CV::Framework::Shop::Data::Entities::Category& category);
  void DestroyBundle(std::int64_t bundleId);
  bool HasBundleTile(std::int64_t bundleId) const;
  void ConfirmPurchase(Ref<CV::Framework::Shop::UI::BundleView> bundleView);
  // Ends without a purchase if the price is null.
  void StartPurchase(const std::shared_ptr<Bundle>& bundle, const std::shared_ptr<Price>& price);
  Task<> ShowPurchased(std::int64_t bundleId);
  void ShowFailure(const CV::Framework::Shop::BuyCompleteSignal& signal);
  void OpenDialog(std::string titleKey, std::string messageKey);
  void SetLoading(bool active);
  void ReturnTopBarHandle();
  void ShowErrorNotification(Services::Clubhouse::Catalog::Domain::CurrencyType currencyType);

  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitorService;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<IRewardedVideoBundleFactory> _rewardedVideoBundleFactory;
  Inject<ISignalSender> _signalSender;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<CV::Framework::SharedModels::User::IUserModel> _ptdProfileModel;

  // Holds the subscriptions to the view, the connection and the confirmation dialog, and is
  // renewed when the view closes.
  Scope _disposable{this};
  Scope _purchase{this};
  // True from OnBuyStart to the first completion after it.
  bool _isBuying = false;
  // Tells CreateContent that the content builder is not at work, so that it must not add tiles.
  bool _isRefreshing = false;
  Ref<Components::PTDRewardedVideoBundleView> _rewardedVideoBundleView;
  // Held from the start of a purchase until it fails, the window closes or the reward window takes
  // it over; 0 means none. While it is held, the top bar's counters stay frozen.
  std::uint32_t _topBarOperationHandle = 0;
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBarPresenter;
  // One object for the controller's whole life, with the top bar's shop buttons turned off while
  // the shop is open.
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> _topBarSettings =
      std::make_shared<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>(
          Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings{.ShopButtonsEnabled = false});
};

/// The reason of a failed purchase, as the error texts name it: "Reason:UserCancelled, Message:…" gives
/// "usercancelled", and a bare reason such as "NOT_ENOUGH_MONEY" gives "not_enough_money". Empty for none.
std::string PurchaseFailureReason(const std::optional<CV::Framework::Shop::GameShopBuyErrorInfo>& error);

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
