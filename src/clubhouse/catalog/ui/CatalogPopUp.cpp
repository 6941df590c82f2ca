/*
 * Runs an opening of the catalog pop-up over a model shared with the view. The carousel's chosen
 * entry is written to SelectedCatalog; opening a book reads it, fills the book that serves its
 * type and publishes that as ActiveBook. Clicks and purchases come back from the books as events,
 * and a change of choice also changes the currencies in the top bar. A purchase blocks closing
 * through CanClose until the service or a timer answers, and its number decides which answer
 * counts. FollowView hooks up the view in stages, so a requested item waits in the model until the
 * carousel can be searched.
 */
#include "clubhouse/catalog/ui/CatalogPopUp.h"

#include <algorithm>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/tasks/Waits.h"
#include "shop/ShopSignals.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/RoomNotBuiltQuestion.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::PlatformClient::Extensions::FindIndexOf;
using Plumtide::Scenes::Clubhouse::Signals::ViewedCatalogCollectionsChanged;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse {

namespace Catalog = Services::Clubhouse::Catalog;
using Catalog::Domain::Entity::CatalogItemPtr;

const std::vector<CurrencyType>& CatalogPopUpPresenter::CollectionDefaultCurrencies() {
  static const std::vector<CurrencyType> currencies{CurrencyType::Supplies};
  return currencies;
}

const std::vector<CurrencyType>& CatalogPopUpPresenter::ShopDefaultCurrencies() {
  static const std::vector<CurrencyType> currencies{CurrencyType::Coins, CurrencyType::Diamonds};
  return currencies;
}

// A craftable collection shows Supplies, another buyable one Coins and Diamonds. A missing,
// completed or not buyable one gives an empty list, which still goes to the top bar and replaces
// what was shown there.
std::vector<CurrencyType> CatalogPopUpPresenter::GetDefaultCurrenciesForItem(const CatalogCollectionPtr& collection) {
  if (!collection) return {};
  const auto& entity = *collection->CatalogCollectionEntity;
  if (*entity.IsCompleted() || !entity.IsBuyable()) return {};
  return entity.IsCraftable() ? CollectionDefaultCurrencies() : ShopDefaultCurrencies();
}

std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>
CatalogPopUpPresenter::GetTopBarAttachmentSettings() const {
  auto settings = std::make_shared<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>();
  settings->SortOrder = 50;
  settings->InventoryButtonInteractable = true;
  return settings;
}

// The top bar and the first book can come in either order. ShowCurrencies drops its list while
// there is no bar, so for a book that is already open the currencies are worked out again here.
void CatalogPopUpPresenter::SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) {
  _topBarPresenter = &topBar;
  if (*Model->ActiveBook) ShowCurrencies(GetDefaultCurrenciesForItem(*Model->SelectedCatalog));
}

void CatalogPopUpPresenter::ShowCurrencies(std::vector<CurrencyType> currencies) {
  if (_topBarPresenter) _topBarPresenter->SetDisplayedCurrencies(currencies, true);
}

// Opening.

void CatalogPopUpPresenter::SelectSpecificItem(const CatalogItemPtr& item) { Model->ForceOpenTarget = item; }

// Walks the groups and their collections for the id, and the first match ends the search. Without
// a match the target becomes null, which OnForceOpenTargetChanged treats as an ordinary opening:
// the carousel is placed, but no book opens.
void CatalogPopUpPresenter::SelectSpecificItem(std::int64_t clubItemId) {
  for (const auto& [id, group] : _catalogProxy->CatalogPageCollections()) {
    for (const auto& collection : group->Collections) {
      for (const CatalogItemPtr& item : collection->CatalogCollectionEntity->CatalogItemEntities) {
        if (item->CatalogItemData.ClubItemData->Id == clubItemId) return SelectSpecificItem(item);
      }
    }
  }
  SelectSpecificItem(CatalogItemPtr());
}

void CatalogPopUpPresenter::OnApplyView(CatalogPopUpView& view) { FollowView(&view); }

// The view can be destroyed during either wait. Each wait therefore also ends when the Ref is
// empty, and the check behind it leaves before the view is touched.
Task<> CatalogPopUpPresenter::FollowView(Ref<CatalogPopUpView> view) {
  if (!view->Initialized()) co_await WaitUntil([view] { return !view || view->Initialized(); });
  if (!view) co_return;
  // The level and delivery hooks stay until OnDispose, while the view's hooks already go in
  // OnCloseView. Their handlers can thus run without a view and check for it.
  _userModel->Level().Changed().Subscribe(_serviceSubscriptions, [this](auto) { OnPlayerLevelChanged(); });
  _signalSubscriber->Subscribe<Catalog::CatalogDeliveryButtonClicked>(
      _serviceSubscriptions, [this](const auto&) { OnCatalogDeliveryButtonClicked(); });
  view->ItemSelectedChanged.Subscribe(
      _viewSubscriptions, [this](const Ref<CatalogCarouselItem>& entry) { ViewOnItemSelectedChanged(entry); });
  view->OpenCatalogButtonClicked().Subscribe(_viewSubscriptions, [this] { OnOpenCatalogButtonClicked(); });
  for (const Ref<CatalogBookView>& bookView : view->BookComponents()) {
    // Each book view gets its own presenter and model. The presenters stay in the order of the
    // views, which is also the order in which OpenBook looks for a match.
    auto book = Make<CatalogBookPresenter>(
        bookView, std::make_shared<CatalogBookModel>(_deliveryItemsService->UnclaimedMailCount()));
    book->BuyItemClicked.Subscribe(_viewSubscriptions,
                                   [this](auto item, auto callback) { OnBuyItemClicked(item, std::move(callback)); });
    book->ItemClicked.Subscribe(_viewSubscriptions, [this](auto item) { OnItemClicked(item); });
    book->CloseClicked.Subscribe(_viewSubscriptions, [this] { BookPresenterOnCloseClicked(); });
    _catalogBooks.push_back(std::move(book));
  }
  // The target, and the first open collection without one, are looked for among the carousel's entries: an opening in
  // the first frames after sign-in waits for the carousel to hold them.
  if (!view->CarouselBuilt()) co_await WaitUntil([view] { return !view || view->CarouselBuilt(); });
  if (!view) co_return;
  Model->ForceOpenTarget.Subscribe(_modelSubscriptions,
                                   [this](const auto& target) { OnForceOpenTargetChanged(target); });
}

void CatalogPopUpPresenter::ViewOnItemSelectedChanged(const Ref<CatalogCarouselItem>& entry) {
  // An entry without data clears the selection, and OpenBook then has nothing to open.
  Model->SelectedCatalog = entry ? entry->Data() : nullptr;
}

void CatalogPopUpPresenter::OnOpenCatalogButtonClicked() { OpenBook(nullptr); }

void CatalogPopUpPresenter::OnCatalogDeliveryButtonClicked() {
  if (View) View->CloseCatalog();
}

void CatalogPopUpPresenter::OnPlayerLevelChanged() {
  if (!View) return;
  // The filter's buttons are updated for the new level first, because ApplyFilters asks the filter
  // which entries pass.
  View->Filter()->SetAvailableActive();
  View->ApplyFilters();
}

void CatalogPopUpPresenter::OnForceOpenTargetChanged(const CatalogItemPtr& target) {
  if (!View) return;
  View->OnShowEnd();
  const auto& entries = View->FilteredCatalogCarouselItems();
  if (target) {
    const auto findHolder = [&] {
      return FindIndexOf(entries, [&](const auto& entry) {
        return entry->Data() &&
               std::ranges::count(entry->Data()->CatalogCollectionEntity->CatalogItemEntities, target) > 0;
      });
    };
    // The result is an index into the filtered entries. Revealing a type rebuilds that list and
    // shifts its indexes, so the search has to run again afterwards.
    int holder = findHolder();
    // A toast or a mission asks for the item: a type that the player switched off at an earlier opening comes back.
    if (holder < 0 && View->RevealCollectionOf(target)) holder = findHolder();
    if (holder >= 0) {
      // The jump must come before the book: OpenBook does not derive the collection from the
      // target but takes it from SelectedCatalog, which follows the carousel's page.
      View->JumpToPage(holder);
      return OpenBook(target);
    }
    CVLog::LogError(PTDLogType::Catalog, "Unable to find an available catalog collection with item " +
                                             std::to_string(target->CatalogItemData.BundleId));
  }
  // Also reached when a target was asked for but not found, so the carousel still ends on a
  // sensible page. With no collection that is unlocked and not completed the search gives -1, and
  // the jump goes to page 0.
  const int open = FindIndexOf(entries, [](const auto& entry) {
    return entry->Data() && *entry->Data()->CatalogCollectionEntity->IsUnlocked() &&
           !*entry->Data()->CatalogCollectionEntity->IsCompleted();
  });
  View->JumpToPage(std::max(open, 0));
}

// Opens the book for the collection selected in the carousel, at the given item or, for null, at
// the first item of interest. Nothing happens while a book is open, without a selection, or for a
// locked collection.
void CatalogPopUpPresenter::OpenBook(const CatalogItemPtr& item) {
  if (*Model->ActiveBook) return;
  const CatalogCollectionPtr collection = *Model->SelectedCatalog;
  if (!collection || !*collection->CatalogCollectionEntity->IsUnlocked()) return;
  // A collection without a section config counts as type 0, and so needs a book that lists 0.
  const int type = collection->CatalogClientSectionConfig ? collection->CatalogClientSectionConfig->CatalogType : 0;
  const auto book = std::ranges::find_if(
      _catalogBooks, [type](const auto& candidate) { return std::ranges::count(candidate->CatalogTypes(), type) > 0; });
  if (book == _catalogBooks.end()) {
    CVLog::LogError(PTDLogType::Catalog, "No suitable catalog book found for type " + std::to_string(type));
    return;
  }
  (*book)->SetData(collection);
  // The page is chosen after the data is set and before SetActive, so the book appears already
  // filled and turned to its place.
  if (item) {
    (*book)->SelectItem(item);
  } else {
    (*book)->SelectFirstItemOfInterest();
  }
  (*book)->SetActive(true);
  // Publishing the book makes the view hide its arrows, title and carousel entries.
  Model->ActiveBook = *book;
  ShowCurrencies(GetDefaultCurrenciesForItem(collection));
  ViewedCatalogCollectionsChanged viewed;
  viewed.ViewedCatalogEntity = collection->CatalogCollectionEntity;
  _signalSender->Send(viewed);
}

// Choosing and buying.

void CatalogPopUpPresenter::OnItemClicked(const Ref<CatalogItemComponent>& component) {
  // A click on an item that cannot be bought is ignored and leaves the earlier choice as it is.
  if (component && component->Data() && component->Data()->IsBuyable()) SetSelectedItem(component);
}

// Works as a toggle: the component that is already chosen loses the choice, another one takes it
// over, and null just clears it. The field is emptied first, so the highlight and the currencies
// below follow from what is in it afterwards.
void CatalogPopUpPresenter::SetSelectedItem(const Ref<CatalogItemComponent>& component) {
  const Ref<CatalogItemComponent> previous = std::exchange(_selectedItemComponent, nullptr);
  if (previous) previous->SetHighlighted(false);
  if (component && component != previous) _selectedItemComponent = component;
  auto currencies = GetDefaultCurrenciesForItem(*Model->SelectedCatalog);
  if (_selectedItemComponent && _selectedItemComponent->Data()) {
    _selectedItemComponent->SetHighlighted(true);
    // The costs are added behind the collection's defaults without removing repeats: Coins and
    // Diamonds with an item that costs Coins gives Coins, Diamonds, Coins.
    for (const auto& cost : _selectedItemComponent->Data()->Costs) currencies.push_back(cost->CurrencyType);
  }
  ShowCurrencies(std::move(currencies));
}

void CatalogPopUpPresenter::OnBuyItemClicked(const Ref<CatalogItemComponent>& component,
                                             CatalogItemComponent::BoughtCallback callback) {
  if (!component || !component->Data()) return;
  const auto item = component->Data();
  // A refusal goes through the toggle in SetSelectedItem: an item that was chosen loses its
  // highlight, one that was not gets it. The callback hears false.
  if (!*item->CanAfford()) {
    SetSelectedItem(component);
    if (callback) callback(false);
    return;
  }
  const int sectionType = item->CatalogItemData.ClubItemData->SectionType;
  const auto location = _catalogProxy->GetConfigForLocation(sectionType);
  const auto section = _clubhouseServiceModel->FindSection(sectionType);
  // The question is asked only if the location is configured and its section exists but is still
  // locked. In the other cases the purchase starts at once.
  if (!location || (section && *section->IsUnlocked()) || !section) return BuyItem(component, std::move(callback));

  // The answer comes later, so the component and the callback are captured by value. Only the
  // first button buys; another result counts as a refusal, as with an item that is too expensive.
  WindowManager->Open<DialogController>(Generic::Catalog::RoomNotBuiltQuestion(*location))
      ->WithResultCallback({this, [this, component, callback](CV::Framework::UI::DialogButton button) {
                              if (button == CV::Framework::UI::DialogButton::First) return BuyItem(component, callback);
                              SetSelectedItem(component);
                              if (callback) callback(false);
                            }});
}

void CatalogPopUpPresenter::BuyItem(const Ref<CatalogItemComponent>& component,
                                    CatalogItemComponent::BoughtCallback callback) {
  if (!*_connectionMonitor->IsConnectedAndLoggedIn() || !component || !component->Data()) return;
  const auto item = component->Data();
  // Closing is blocked before the request goes out. An answer that came during the call would
  // already release it, and must not be overruled afterwards.
  Model->CanClose = false;
  _signalSender->SendEmpty<Generic::Signals::Audio::BuyClicked>();
  if (_topBarPresenter) _topBarPresenter->UpdatePotentialExperience();
  // The count is raised before use, so the numbers start at 1 and 0 can mean that no purchase is
  // pending. The number must be in place before the service is called, or an immediate answer
  // would be taken for a late one.
  const std::uint64_t purchase = ++_purchases;
  _pendingPurchase = purchase;
  _catalogService->BuyItem(
      item->CatalogItemData.BundleId, item->CatalogItemData.PriceId,
      {this, [this, purchase, component, callback](const CV::Framework::Shop::BuyCompleteSignal& result) {
         const std::string error = result.ErrorInfo ? result.ErrorInfo->ErrorMessage : std::string();
         OnPurchaseAnswered(purchase, component, callback, result.Success, error);
       }});
  TimeOutPurchase(purchase, component, std::move(callback));
}

Task<> CatalogPopUpPresenter::TimeOutPurchase(std::uint64_t purchase, Ref<CatalogItemComponent> component,
                                              CatalogItemComponent::BoughtCallback callback) {
  // Unscaled time keeps the limit independent of a slowed or paused game.
  co_await DelayUnscaled(PurchaseTimeout);
  // Suppose purchase 1 is answered after 2 seconds and purchase 2 starts at 5. The first timer
  // wakes at 15, finds 2 pending instead of 1 and ends without touching the newer purchase.
  if (_pendingPurchase != purchase) co_return;
  CVLog::LogWarning(PTDLogType::Catalog, "The catalog purchase had no answer in time");
  OnPurchaseAnswered(purchase, component, callback, false, Localize("catalog_buy_noanswer"));
}

// The service's answer and the timer both end here, and the first of them settles the purchase: it
// releases closing, tells the component, clears the choice and reports the result.
void CatalogPopUpPresenter::OnPurchaseAnswered(std::uint64_t purchase, const Ref<CatalogItemComponent>& component,
                                               const CatalogItemComponent::BoughtCallback& callback, bool success,
                                               std::string error) {
  // After a time-out nothing is released or reported a second time. If purchase 3 timed out and 4
  // is pending, a late answer to 3 leaves the block on closing for 4 in place.
  if (_pendingPurchase != purchase) {
    // An answer after the time-out: the item is the player's all the same, and the truck must bring it.
    if (success) _hasBoughtItem = true;
    if (success && View) View->ApplyFilters();
    return;
  }
  // With the number cleared, this purchase's own timer no longer matches when it wakes.
  _pendingPurchase = 0;
  Model->CanClose = true;
  if (success && _topBarPresenter) {
    _topBarPresenter->SetIsDisplayingPotentialExperience(true);
    _topBarPresenter->UpdatePotentialExperience();
  }
  // The component may have gone or lost its model while the purchase ran, so both are checked
  // before its data is read.
  if (success && component && component->Model && *component->Data()->IsCompleted()) {
    component->Model->SessionCompleted = true;
  }
  if (callback) callback(success);
  SetSelectedItem(nullptr);
  BuyItemCallback(success, error);
  if (View) View->ApplyFilters();
}

// Success is only noted here, and OnCloseView passes it on. A failure shows the service's message
// or, after a time-out, the localized text.
void CatalogPopUpPresenter::BuyItemCallback(bool success, const std::string& error) {
  if (success) {
    _hasBoughtItem = true;
    return;
  }
  _toastManager->OpenToast(ErrorToastData("Buying error: " + error, false));
}

// Closing.

void CatalogPopUpPresenter::BookPresenterOnCloseClicked() {
  const auto book = *Model->ActiveBook;
  // The book may already have been cleared from the model, as the view's close button does, and
  // then nothing is left to close.
  if (!book) return;
  book->SetActive(false);
  Model->ActiveBook = nullptr;
  ShowCurrencies({});
  _selectedItemComponent = nullptr;
}

void CatalogPopUpPresenter::OnCloseView(CatalogPopUpView&) {
  // The view's hooks go first, so nothing that it or its books raise from here on reaches this
  // controller.
  _viewSubscriptions.Renew();
  OnClosed.Raise(_hasBoughtItem);
  if (_topBarPresenter) _topBarPresenter->SetIsDisplayingPotentialExperience(false);
  // The reset covers the pages of all collections, not just those of the book that was open.
  for (const auto& [id, group] : _catalogProxy->CatalogPageCollections()) {
    for (const auto& collection : group->Collections) {
      for (const auto& page : collection->Pages) page->ResetOnCloseCatalog();
    }
  }
}

void CatalogPopUpPresenter::OnDispose() {
  // OnCloseView renews only the view's scope; the level, delivery and target hooks end here.
  _serviceSubscriptions.Renew();
  _modelSubscriptions.Renew();
  _viewSubscriptions.Renew();
  // The book views are the pop-up's, and serve the next opening: only this opening's hooks go.
  for (const auto& book : _catalogBooks) book->Unhook();
}

}  // namespace Plumtide::Scenes::Clubhouse
