/*
 * Runs the shop window from its first tile to the reward of a purchase. The view turns toggles and
 * drags into one horizontal scroll tween. The controller fills the window with what fits the
 * player's level and is not sold out, then takes a click through Buy, for game currency also
 * ConfirmPurchase, and StartPurchase to the shop service. The answer returns through
 * OnBuyComplete, which leads to ShowPurchased or ShowFailure. The overlay, _isBuying and the top
 * bar handle are set before the service is called, and are released or handed on once the purchase
 * ends.
 */
#include "shop/ui/ShopWindow.h"

#include <cctype>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "engine/extensions/NumberUtils.h"
#include "engine/extensions/ScrollRectExtensions.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/shared/IUserModel.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Strings.h"
#include "shop/purchasing/IPurchaseService.h"
#include "shop/ui/ShopHelper.h"
#include "shop/ui/ShopRewardOverview.h"
#include "shop/ui/ShopTiles.h"
#include "ui/bag/IInventoryService.h"
#include "ui/dialogs/DialogController.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::Category;
using CV::Framework::Shop::Data::Entities::ConstrainableEntity;
using CV::Framework::Shop::Data::Entities::Price;
using CV::Framework::Shop::UI::BundleViewSize;
using Plumtide::PlatformClient::Extensions::FindIndexOf;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDBundleView;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDCategoryView;
using Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowController;
using Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowParameters;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

using namespace CV::Framework::Shop;
using CV::Framework::Shop::UI::BundleView;
using CV::Framework::UI::DialogButton;
using CV::Framework::UI::DialogController;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;

namespace {

// The pause between the success sounds and the reward window. ShowPurchased keeps the loading
// overlay up for its length.
constexpr Seconds RewardDelay = 500ms;

// Accepts letters, digits and underscores, and refuses an empty text. The characters are read as
// unsigned char because std::isalnum has undefined behaviour for negative values.
bool IsKeyWord(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

}  // namespace

// An empty result means that there was no error or no message, and ShowFailure logs that case. A
// reason that is there but is no key word, such as "Item not found" with its spaces, becomes
// "unknown", so the result can be put into a text key as it is.
std::string PurchaseFailureReason(const std::optional<GameShopBuyErrorInfo>& error) {
  if (!error || error->ErrorMessage.empty()) return "";
  const std::string reason = FailureReasonOf(*error);
  // A message of the web API is a sentence, which names no text.
  return IsKeyWord(reason) ? ToLower(reason) : "unknown";
}

// The view

void PTDShopWindow::Awake() {
  // A running snap would go on writing the offset under the player's finger, so a drag ends it.
  // The release then starts a new one from wherever the drag left off.
  _scrollView->DragStarted.Subscribe(this, [this] { _snap.Kill(); });
  _scrollView->DragEnded.Subscribe(this, [this](Vector2) { SnapToNearestCategory(); });
}

// The subscriptions live in _toggleListening, which OnDisable renews. A window that is switched
// off and on again therefore does not hear each toggle twice.
void PTDShopWindow::OnEnable() {
  for (const auto& toggle : *_categoriesToggles)
    toggle->ValueChanged.Subscribe(_toggleListening, [this](bool on) { OnToggleChanged(on); });
}

// Switching from one toggle to another can report both the one going off and the one going on, and
// only the latter asks for a move. The handler gets no sender, so it looks for the toggle by its
// state; if several are on, the first one counts.
void PTDShopWindow::OnToggleChanged(bool on) {
  if (!on) return;
  const int first = FindIndexOf(*_categoriesToggles, [](const auto& toggle) { return toggle->IsOn(); });
  if (first >= 0) RequestMoveToCategory.Raise(first);
}

void PTDShopWindow::SetLoadingActive(bool active) {
  _isLoadingActive = active;
  _loader->SetActive(active);
}

// The index is a toggle's place in its list, used as the tile's place among the content's
// children. Both lists must therefore keep the same order.
void PTDShopWindow::MoveToCategory(int index) {
  const auto tiles = Content().Children();
  // The template may have more toggles than the player's level shows categories.
  if (index < 0 || index >= std::ssize(tiles)) return;
  ScrollTo(
      Engine::Core::Extensions::ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*_scrollView, *tiles[index])
          .X);
}

// Compares the present offset with the snap position of each tile. With positions 0, 400 and 800
// and an offset of 550 the distances are 550, 150 and 250, so it scrolls to 400. On a tie, as at
// 600, the strict comparison keeps the earlier tile. Without tiles nothing moves.
void PTDShopWindow::SnapToNearestCategory() {
  const float offset = _scrollView->Offset().X;
  std::optional<float> nearest;
  for (const auto& tile : Content().Children()) {
    const float x =
        Engine::Core::Extensions::ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*_scrollView, *tile).X;
    if (!nearest || std::abs(x - offset) < std::abs(*nearest - offset)) nearest = x;
  }
  if (nearest) ScrollTo(*nearest);
}

void PTDShopWindow::ScrollTo(float offset) {
  // The furthest the content can scroll. Content 1200 wide in a view of 800 gives 400, so a
  // request for 600 ends at 400. Content narrower than the view gives 0 and not a negative number,
  // as std::clamp needs an upper bound that is not below the lower one.
  const float travel = std::max(Content().Size().X - _scrollView->GetNode().Size().X, 0.0f);
  const auto scrollTo = [this](float x) {
    // The scroll view's own inertia would fight the snap.
    _scrollView->StopMovement();
    _scrollView->SetOffset({x, _scrollView->Offset().Y});
  };
  // The former tween goes first, or two of them would write the offset in turn.
  _snap.Kill();
  _snap = Tween::To<float>({this, [this] { return _scrollView->Offset().X; }}, {this, scrollTo},
                           std::clamp(offset, 0.0f, travel), *_snapTime);
}

// The controller

std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>
PTDShopWindowController::GetTopBarAttachmentSettings() const {
  return _topBarSettings;
}

// The presenter is kept because OnBuyStart takes the operation handle from it and
// ReturnTopBarHandle gives it back there.
void PTDShopWindowController::SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) {
  _topBarPresenter = &topBar;
  topBar.SetDisplayedCurrencies({CurrencyType::Coins, CurrencyType::Diamonds, CurrencyType::Energy}, true);
}

// The subscriptions hang on _disposable, which OnCloseView renews, so they belong to one showing
// of the view.
void PTDShopWindowController::OnApplyView(PTDShopWindow& view) {
  ShopWindowController::OnApplyView(view);
  view.RequestMoveToCategory.Subscribe(_disposable, [this](int index) {
    if (View) View->MoveToCategory(index);
  });
  view.WindowShowEnd.Subscribe(_disposable, [this] { _signalSender->SendEmpty<Signals::ShopPopUpFullyOpened>(); });
  // Either value takes the overlay away, so a change of the connection does not leave the window
  // blocked. _isBuying stays as it is, and a completion that arrives later is still handled.
  _connectionMonitorService->IsLostConnection().Subscribe(_disposable, [this](bool) { SetLoading(false); });
}

void PTDShopWindowController::OnViewDestroyed() {
  ShopWindowController::OnViewDestroyed();
  _signalSender->SendEmpty<Signals::ShopPopUpFullyClosed>();
}

// A handle still held at this point belongs to a purchase that did not reach the reward window, so
// it goes back to the top bar here. The confirmation's callback also hangs on _disposable and ends
// with it.
void PTDShopWindowController::OnCloseView(PTDShopWindow& view) {
  ShopWindowController::OnCloseView(view);
  _purchase.Renew();
  ReturnTopBarHandle();
  _disposable.Renew();
}

bool PTDShopWindowController::PassesLevel(const ConstrainableEntity& entity) const {
  // A list without a level entry restricts nobody.
  const auto level = std::ranges::find(entity.Constraints, Nio::ConstraintType::level, &Constraint::type);
  if (level == entity.Constraints.end()) return true;
  // Both ends are included: with min 5 and max 10 a player of level 10 passes and one of level 11
  // does not.
  const int player = *_ptdProfileModel->Level();
  return player >= level->min && player <= level->max;
}

// The limit's value is what is left to buy. A bundle without a limit does not sell out.
bool PTDShopWindowController::IsSoldOut(const Bundle& bundle) const {
  return bundle.PurchaseLimit && bundle.PurchaseLimit->value == 0;
}

bool PTDShopWindowController::HasBundleTile(std::int64_t bundleId) const {
  return std::ranges::any_of(BundleViews, [&](const auto& tile) { return tile && tile->Bundle()->Id == bundleId; });
}

// Goes through the categories in the shop's order and serves two uses. A fill creates the tiles
// that are missing and removes those that no longer fit. A refresh, with _isRefreshing set, only
// removes, and so reaches neither of the two waits below.
Task<> PTDShopWindowController::CreateContent() {
  const auto shop = ShopModel->InGameShopCategory();
  if (!shop) co_return;
  // After a purchase the tiles are only thinned out: the builder is not building then.
  const bool building = !_isRefreshing;
  // Taken before the first wait. After each co_await it is compared again, because a newer fill
  // may have begun meanwhile, and this one must then stop adding tiles.
  const int fill = CurrentFill();
  bool deals = false;
  for (const auto& category : shop->Subcategories()) {
    if (!PassesLevel(*category)) {
      DestroyCategory(*category);
      continue;
    }
    // Read before deals changes below, so the bundles of the category that becomes the deal
    // section are still large. If the first category fails the level check, the second gets the
    // large tiles; a category whose tile could not be made does not use up the place either.
    const BundleViewSize size = deals ? BundleViewSize::Small : BundleViewSize::Large;
    const bool shown = std::ranges::any_of(
        CategoryViews, [&](const auto& tile) { return tile && tile->Category()->Id == category->Id; });
    // A category that already has its tile is not built again, but its bundles are still checked
    // below.
    if (!shown) {
      if (!building) continue;
      const auto tile = co_await CreateCategoryView(category);
      if (!IsCurrentFill(fill)) co_return;
      if (!tile) continue;
      if (!deals) {
        if (auto* own = dynamic_cast<PTDCategoryView*>(tile.Get())) own->SetAsDealSection();
        deals = true;
      }
    }
    for (const auto& bundle : category->Bundles()) {
      // After a purchase that used up the limit, this is where the bundle's tile goes.
      // DestroyBundle does nothing for a bundle without a tile.
      if (!PassesLevel(*bundle) || IsSoldOut(*bundle)) {
        DestroyBundle(bundle->Id);
        continue;
      }
      if (HasBundleTile(bundle->Id) || !building) continue;
      const Ref<BundleView> tile = co_await ContentBuilder->AddBundle(bundle, size);
      if (!IsCurrentFill(fill)) {
        // The tile has not been through Track yet, so BundleViews does not hold it, and it has to
        // be destroyed here.
        if (tile) tile->GetNode().Destroy();
        co_return;
      }
      if (!tile) continue;
      if (auto* own = dynamic_cast<PTDBundleView*>(tile.Get())) own->SetBundleSize(size);
      Track(tile);
    }
  }
}

void PTDShopWindowController::DestroyCategory(const Category& category) {
  const auto tile = std::ranges::find_if(CategoryViews,
                                         [&](const auto& view) { return view && view->Category()->Id == category.Id; });
  if (tile == CategoryViews.end()) return;
  // The bundle tiles sit inside the category's tile. They leave BundleViews first, so that the
  // list keeps no entry for a tile whose parent is gone.
  for (const auto& bundle : category.Bundles()) DestroyBundle(bundle->Id);
  // A copy, as the tile leaves the list before the view goes.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const Ref<CV::Framework::Shop::UI::CategoryView> removed = *tile;
  CategoryViews.erase(tile);
  removed->GetNode().Destroy();
}

void PTDShopWindowController::DestroyBundle(std::int64_t bundleId) {
  const auto tile =
      std::ranges::find_if(BundleViews, [&](const auto& view) { return view && view->Bundle()->Id == bundleId; });
  if (tile == BundleViews.end()) return;
  // A copy, as the tile leaves the list before the view goes.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const Ref<BundleView> removed = *tile;
  BundleViews.erase(tile);
  removed->GetNode().Destroy();
}

// The overlay doubles as a lock: while it is up, or without a connection and login, a click is
// dropped without a message.
void PTDShopWindowController::OnBundleClick(Ref<BundleView> bundleView) {
  if (View && !View->IsLoadingActive() && *_connectionMonitorService->IsConnectedAndLoggedIn()) Buy(bundleView);
}

// Sorts a click by the kind of price. Real money goes straight to StartPurchase, while game
// currency is checked against the player's stock first and then confirmed in a dialog.
void PTDShopWindowController::Buy(Ref<BundleView> bundleView) {
  if (!bundleView || !bundleView->Bundle()) return;
  const auto& bundle = bundleView->Bundle();
  auto* tile = dynamic_cast<PTDBundleView*>(bundleView.Get());
  const std::shared_ptr<Price> price = tile != nullptr ? tile->Price() : nullptr;
  // A tile that could not name its price would buy for nothing, or from a store that does not sell it.
  if (!price || (ShopIapExtensions::HasRealMoneyPrice(*bundle) && !PriceResolver->TryGetStoreProductId(*bundle))) {
    return OpenDialog("error_shop_title", "error_shop_unknown");
  }
  if (ShopIapExtensions::HasRealMoneyPrice(*bundle)) return StartPurchase(bundle, price);

  for (const auto& item : bundle->Prices().front()->Items()) {
    const CurrencyType currency = _inventoryService->GetCurrencyType(item->ExternalItemId);
    // Having exactly the amount is enough: with a price of 100, a stock of 100 passes and one of
    // 99 opens the dialog.
    if (_inventoryService->GetCurrencyCount(currency) < item->Amount) {
      SetLoading(false);
      return OpenDialog("shop_notenoughmoney_title", "shop_notenoughmoney_desc");
    }
  }
  ConfirmPurchase(bundleView);
}

void PTDShopWindowController::ConfirmPurchase(Ref<BundleView> bundleView) {
  // The question names what is bought and what it costs, as the tile shows them.
  const auto& bundle = *bundleView->Bundle();
  auto* tile = dynamic_cast<PTDBundleView*>(bundleView.Get());
  const auto price = tile != nullptr && tile->Price() ? tile->Price()->Items() : bundle.Prices().front()->Items();
  std::string cost;
  // The title names the first item of the price alone. A price without items leaves the cost
  // empty.
  if (!price.empty()) {
    cost = fmt::format("{} {}", Engine::Utils::NumberUtils::ToFormattedString(price.front()->Amount),
                       Localize(Services::Inventory::InventoryServiceExtension::GetLocaKeyForCurrency(
                           _inventoryService->GetCurrencyType(price.front()->ExternalItemId))));
  }
  const std::string item =
      Localize(Helper::PTDShopHelper::GetPaddedName(Helper::PTDShopHelper::ShopBundleTitleTemplate, bundle.NameKey));
  const auto dialog = WindowManager->Open<DialogController>(
      DialogParameters()
          .WithTitle(Localize("lbl_purchase_title", {{"item", item}, {"price", cost}}))
          .WithMessageKey("lbl_purchase_desc")
          .WithLocalizedButton("btn_confirm")
          .WithLocalizedButton("btn_cancel")
          .WithCloseButtonActive(true)
          .WithCloseOnClickOutside(true),
      true);
  dialog->WithResultCallback({_disposable, [this, bundleView](DialogButton button) {
                                // The answer comes some time after the question, so the tile is
                                // tested again and its price read anew. Any button but the first
                                // buys nothing.
                                if (button != DialogButton::First || !bundleView) return;
                                auto* tile = dynamic_cast<PTDBundleView*>(bundleView.Get());
                                StartPurchase(bundleView->Bundle(), tile != nullptr ? tile->Price() : nullptr);
                              }});
}

void PTDShopWindowController::StartPurchase(const std::shared_ptr<Bundle>& bundle,
                                            const std::shared_ptr<Price>& price) {
  // The confirmation passes null when the tile is not a PTDBundleView, and nothing has been locked
  // or taken at this point.
  if (!price) return;
  // The flag, the handle and the overlay come first: a purchase may fail before Buy returns.
  OnBuyStart(bundle, price, DeliveryType());
  SetLoading(true);
  ShopService->Buy(*bundle, *price, {.DeliveryType = DeliveryType()});
}

void PTDShopWindowController::OnBuyStart(const std::shared_ptr<Bundle>& bundle, const std::shared_ptr<Price>& price,
                                         Nio::DeliveryType deliveryType) {
  ShopWindowController::OnBuyStart(bundle, price, deliveryType);
  // One that is still held would freeze the counters for good.
  ReturnTopBarHandle();
  if (_topBarPresenter) _topBarOperationHandle = _topBarPresenter->GetManualOperationHandle();
  _isBuying = true;
}

// The base class hears of each completion, but the window reacts only to a purchase it has
// started. The exchange clears the flag at once, so a second signal for the same purchase is
// ignored.
void PTDShopWindowController::OnBuyComplete(const BuyCompleteSignal& signal) {
  ShopWindowController::OnBuyComplete(signal);
  if (!std::exchange(_isBuying, false)) return;
  // Nothing here waits for the task. The comma with void() drops it, so that a void function can
  // return the expression.
  if (signal.Success) return ShowPurchased(signal.ProductId), void();
  ReturnTopBarHandle();
  SetLoading(false);
  ShowFailure(signal);
}

// Plays the sounds, waits, opens the rewards and then thins out the tiles. A bundle that the model
// does not know ends early, and must give back the handle and the overlay itself.
Task<> PTDShopWindowController::ShowPurchased(std::int64_t bundleId) {
  const auto bundle = ShopModel->TryGetEntity<Bundle>(bundleId);
  if (!bundle) {
    CVLog::LogError(PTDLogType::ShopView, "could not find bundle with id {0}", bundleId);
    ReturnTopBarHandle();
    SetLoading(false);
    co_return;
  }
  _signalSender->SendEmpty<Clubhouse::Signals::Audio::Shop::ShopPurchaseSuccessful>();
  _signalSender->SendEmpty<Generic::Signals::Audio::Stingers::ShopPurchaseSuccessful>();
  CV::Framework::Inventory::BundleContent content = bundle->Content();
  co_await Delay(RewardDelay);
  SetLoading(false);
  const auto rewards = WindowManager->Open<PtdShopRewardOverviewWindowController>(
      std::make_shared<PtdShopRewardOverviewWindowParameters>(bundle, std::move(content)), true);
  // The reward window takes over the handle. The exchange leaves 0 here, so closing the shop does
  // not return the same handle a second time.
  rewards->SetTopBarOperationHandle(std::exchange(_topBarOperationHandle, 0));
  _isRefreshing = true;
  co_await CreateContent();
  _isRefreshing = false;
}

void PTDShopWindowController::ShowFailure(const BuyCompleteSignal& signal) {
  std::string reason = PurchaseFailureReason(signal.ErrorInfo);
  if (reason.empty()) {
    CVLog::LogError(PTDLogType::Shop, "Unknown error occured in purchasing, error code: {0}",
                    signal.ErrorInfo ? std::to_string(signal.ErrorInfo->ErrorCode) : "-");
    reason = "unknown";
  }
  // A cancelled purchase gets a title of its own: "usercancelled" gives "error_shop_abort" with
  // the message "error_shop_usercancelled". Other reasons share one title, so each reason needs a
  // text under its "error_shop_" key.
  OpenDialog(reason == PurchaseCancelledError ? "error_shop_abort" : "error_shop_title", "error_shop_" + reason);
}

void PTDShopWindowController::OpenDialog(std::string titleKey, std::string messageKey) {
  WindowManager->Open<DialogController>(DialogParameters()
                                            .WithTitleKey(std::move(titleKey))
                                            .WithMessageKey(std::move(messageKey))
                                            .WithLocalizedButton("btn_ok")
                                            .WithCloseButtonActive(true)
                                            .WithCloseOnClickOutside(true),
                                        true);
}

void PTDShopWindowController::OnAdvertisingErrorOccurred(const std::string& /*errorDescription*/) {
  WindowManager->Open<DialogController>(DialogParameters()
                                            .WithTitleKey("shop_unavailablevideo_title")
                                            .WithMessageKey("shop_unavailablevideo_desc")
                                            .WithLocalizedButton("btn_confirm")
                                            .WithCloseButtonActive(true)
                                            .WithCloseOnClickOutside(true),
                                        true);
}

// Tasks and callbacks call this at times when the window may have no view, and the call then does
// nothing.
void PTDShopWindowController::SetLoading(bool active) {
  if (View) View->SetLoadingActive(active);
}

// Zero stands for no handle. The member is cleared before the handle goes back, so repeated calls
// are harmless.
void PTDShopWindowController::ReturnTopBarHandle() {
  const std::uint32_t handle = std::exchange(_topBarOperationHandle, 0);
  if (handle != 0 && _topBarPresenter) _topBarPresenter->ReturnManualOperationHandle(handle);
}

// CurrencyType::None gives "Not enough resources"; other values put the enumerator's name in its
// place.
void PTDShopWindowController::ShowErrorNotification(CurrencyType currencyType) {
  _toastManager->OpenToast(
      ErrorToastData("Not enough " + (currencyType == CurrencyType::None ? std::string("resources")
                                                                         : std::string(EnumName(currencyType)))));
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
