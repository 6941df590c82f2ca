#pragma once

// The catalog pop-up's controller: follows the carousel, opens books, also at a requested item, runs the purchase
// with its confirmation, chooses what the top bar shows, and tells on closing whether anything was bought.

#include "clubhouse/catalog/ui/CatalogPopUpView.h"
#include "framework/core/windows/WindowController.h"
#include "ui/currency/CurrencyData.h"
#include "ui/topbar/TopBarAttaching.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Shop {
struct BuyCompleteSignal;
}
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Clubhouse {
class IClubhouseServiceModel;
}
namespace Plumtide::Services::Clubhouse::Catalog {
class ICatalogService;
struct CatalogDeliveryButtonClicked;
}  // namespace Plumtide::Services::Clubhouse::Catalog
namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
}

namespace Plumtide::Scenes::Clubhouse {

using Services::Clubhouse::Catalog::Domain::CurrencyType;

class CatalogPopUpPresenter final : public WindowSystem::Windows::WindowController<CatalogPopUpView, CatalogPopUpModel>,
                                    public Generic::UI::TopBar::Attaching::ITopBarCustomAttachable,
                                    public Generic::UI::TopBar::Attaching::ITopBarInteractable {
 public:
  /// A purchase that has had no answer by then counts as failed, so that the catalog can be closed again.
  static constexpr Seconds PurchaseTimeout = 15s;

  static const std::vector<CurrencyType>& CollectionDefaultCurrencies();
  static const std::vector<CurrencyType>& ShopDefaultCurrencies();
  static std::vector<CurrencyType> GetDefaultCurrenciesForItem(const CatalogCollectionPtr& collection);

  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> GetTopBarAttachmentSettings()
      const override;
  void SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) override;

  void SelectSpecificItem(const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& item);
  void SelectSpecificItem(std::int64_t clubItemId);
  std::shared_ptr<CatalogBookPresenter> GetActiveBook() const { return *Model->ActiveBook; }
  const CatalogPopUpModel& GetModel() const { return *Model; }
  /// None until the view has come.
  Ref<CatalogPopUpView> GetView() const { return View; }
  const std::vector<std::shared_ptr<CatalogBookPresenter>>& CatalogBooks() const { return _catalogBooks; }

  /// Whether an item was bought.
  Event<bool> OnClosed;

 private:
  void OnApplyView(CatalogPopUpView& view) override;
  void OnCloseView(CatalogPopUpView& view) override;
  void OnDispose() override;

  Task<> FollowView(Ref<CatalogPopUpView> view);
  void OnForceOpenTargetChanged(const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& target);
  void OpenBook(const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& item);
  void OnOpenCatalogButtonClicked();
  void ViewOnItemSelectedChanged(const Ref<CatalogCarouselItem>& entry);
  void OnCatalogDeliveryButtonClicked();
  void OnItemClicked(const Ref<CatalogItemComponent>& component);
  void OnBuyItemClicked(const Ref<CatalogItemComponent>& component, CatalogItemComponent::BoughtCallback callback);
  void BuyItem(const Ref<CatalogItemComponent>& component, CatalogItemComponent::BoughtCallback callback);
  void OnPurchaseAnswered(std::uint64_t purchase, const Ref<CatalogItemComponent>& component,
                          const CatalogItemComponent::BoughtCallback& callback, bool success, std::string error);
  Task<> TimeOutPurchase(std::uint64_t purchase, Ref<CatalogItemComponent> component,
                         CatalogItemComponent::BoughtCallback callback);
  void BuyItemCallback(bool success, const std::string& error);
  void SetSelectedItem(const Ref<CatalogItemComponent>& component);
  void BookPresenterOnCloseClicked();
  void OnPlayerLevelChanged();
  void ShowCurrencies(std::vector<CurrencyType> currencies);

  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> _catalogProxy;
  Inject<Services::Clubhouse::Catalog::ICatalogService> _catalogService;
  Inject<Services::Clubhouse::IClubhouseServiceModel> _clubhouseServiceModel;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;

  Scope _modelSubscriptions{this};
  Scope _serviceSubscriptions{this};
  Scope _viewSubscriptions{this};
  std::vector<std::shared_ptr<CatalogBookPresenter>> _catalogBooks;
  bool _hasBoughtItem = false;
  /// Weak: the component belongs to a page of the pool, which another book may take.
  Ref<CatalogItemComponent> _selectedItemComponent;
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBarPresenter;
  /// Counts the purchases, so that an answer or a time-out finds out whether it still counts.
  std::uint64_t _purchases = 0;
  std::uint64_t _pendingPurchase = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse
