/*
 * Opens promotion windows one at a time and follows a purchase made in them to its end. A ready
 * signal or a direct call leads to TryOpen, which gathers the bundle's data and picks the window
 * by the promotion's type. A buy click freezes the top bar, puts up a loader and sets a flag; the
 * purchase's completion signal clears them and leads to the rewards window or to an error dialog.
 * The top bar handle taken at the click must be returned or passed on along each of these ways.
 */
#include "shop/promotions/PromotionsManager.h"

#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "engine/core/Loader.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/Canvas.h"
#include "shop/catalog/IShopModel.h"
#include "shop/promotions/PromotionTrackers.h"
#include "shop/promotions/PromotionWindows.h"
#include "shop/promotions/PromotionsService.h"
#include "shop/purchasing/IPurchaseService.h"
#include "shop/ui/ShopRewardOverview.h"
#include "shop/ui/ShopWindow.h"
#include "ui/bag/IInventoryService.h"
#include "ui/dialogs/DialogController.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::WindowState;
using CV::Framework::Shop::Data::Entities::Bundle;
using Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowController;
using Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowParameters;
using Plumtide::Services::PersonalPromotions::Domain::EnergyLowPromotion;
using Plumtide::Services::PersonalPromotions::Domain::SectionUnlockPromotion;

namespace CV::Framework::PersonalPromotions::Managers {

// Derived managers add their own start in OnInitialize, so the subscription to promotion updates
// cannot be lost by an override that forgets it.
void PromotionsManager::Initialize() {
  _signalSubscriber->Subscribe<PromotionsUpdatedSignal>(_promotionsUpdates, this,
                                                        &PromotionsManager::PromotionsUpdatedHandler);
  OnInitialize();
}

// Updates are cut off before OnDispose, so none can arrive while the derived manager is clearing
// up.
void PromotionsManager::Dispose() {
  _promotionsUpdates.Renew();
  OnDispose();
}

}  // namespace CV::Framework::PersonalPromotions::Managers

namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions::Managers {

using namespace CV::Framework::Shop;
using namespace Services::PersonalPromotions;
using CV::Framework::UI::DialogController;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;

void PTDPersonalPromotionsManager::OnInitialize() {
  // The signal also comes for purchases made elsewhere; BuyCompleteHandler sorts those out by its
  // flag.
  _signalSubscriber->Subscribe<BuyCompleteSignal>(_listening, this, &PTDPersonalPromotionsManager::BuyCompleteHandler);
}

// Opens the first promotion that can be opened and leaves the rest for a later call. If the first
// of three has no bundle, that is logged, the second opens and the third waits. Nothing opens
// while purchasing is unavailable.
void PTDPersonalPromotionsManager::TryOpenPromotionWindow(OnOpened onOpened) {
  if (!_ptdPurchaseService->IsAvailable()) return;
  for (const auto& promotion : _promotionsService->GetPromotionsToShow()) {
    if (TryOpen(promotion, onOpened, true)) return;
  }
}

// A null promotion is ignored. Unlike TryOpenPromotionWindow, this does not ask whether purchasing
// is available, and a missing bundle is not logged.
void PTDPersonalPromotionsManager::TryOpenSpecificPromotionWindow(PromotionPtr promotion, OnOpened onOpened) {
  if (promotion) TryOpen(promotion, onOpened, false);
}

// Promotions open by themselves only while `owner` lives; its end also ends the subscription.
void PTDPersonalPromotionsManager::OpenWhenReady(Lifetime owner) {
  _signalSubscriber->Subscribe<Signals::PromotionReady>(owner, [this](const auto&) { OpenNextFrame(); });
}

Task<> PTDPersonalPromotionsManager::OpenNextFrame() {
  // Leaves the signal's handling first, so that no window is opened in the middle of it.
  co_await NextFrame();
  TryOpenPromotionWindow();
}

bool PTDPersonalPromotionsManager::TryOpen(const PromotionPtr& promotion, const OnOpened& onOpened,
                                           bool logMissingBundle) {
  const auto bundle = _shopModel->TryGetEntity<Bundle>(promotion->BundleId);
  if (!bundle) {
    if (logMissingBundle) {
      CVLog::LogError(PTDLogType::PersonalPromotion, "Cannot find bundle {0} for promotion {1}", promotion->BundleId,
                      promotion->Id);
    }
    return false;
  }
  auto parameters = std::make_shared<PTDPromotionWindowParameters>();
  parameters->Promotion = promotion;
  parameters->Bundle = bundle;
  // Keeps the order of the bundle's items and adds an entry for each, even for one that is no
  // currency, so index i means the same item in both lists.
  for (const auto& item : bundle->Items()) {
    parameters->CurrencyData.push_back(
        {_inventoryService->GetCurrencyType(item->ExternalItemId), static_cast<int>(item->Amount)});
  }
  const auto controller = OpenPromotion(promotion, parameters);
  // A window that did not open is not counted as shown, and the caller may go on to the next
  // promotion.
  if (!controller) return false;
  _promotionsService->PromotionShowed(*promotion);
  if (onOpened) onOpened(controller);
  return true;
}

// Chooses the window by the promotion's actual class. A promotion of any other class gets the
// generic window, so a new kind works without a change here.
std::shared_ptr<IWindowController> PTDPersonalPromotionsManager::OpenPromotion(const PromotionPtr& promotion,
                                                                               WindowParameters parameters) {
  std::shared_ptr<IWindowController> controller;
  if (std::dynamic_pointer_cast<EnergyLowPromotion>(promotion)) {
    controller = _windowManager->Open<EnergyLowPersonalPromotionController>(std::move(parameters), true);
  } else if (std::dynamic_pointer_cast<SectionUnlockPromotion>(promotion)) {
    controller = _windowManager->Open<UnlockSectionPersonalPromotionController>(std::move(parameters), true);
  } else {
    controller = _windowManager->Open<GenericPersonalPromotionController>(std::move(parameters), true);
  }
  _currentPromotionWindow = controller;
  // Drops the subscription to the previous window, so only the latest one can start the purchase
  // handling.
  _windowEvents.Renew();
  if (auto* window = CurrentWindow()) {
    window->BuyClicked.Subscribe(_windowEvents, [this] { PersonalPromotionControllerOnBuyClicked(); });
  }
  return controller;
}

// Null when the window is gone or none was opened. The window is not owned here, so ask again each
// time and do not keep the pointer.
IPTDPromotionWindowController* PTDPersonalPromotionsManager::CurrentWindow() const {
  return dynamic_cast<IPTDPromotionWindowController*>(_currentPromotionWindow.lock().get());
}

void PTDPersonalPromotionsManager::PersonalPromotionControllerOnBuyClicked() {
  const auto* window = CurrentWindow();
  _topBar = window != nullptr ? window->TopBar() : nullptr;
  if (_topBar) {
    // A handle still held from an earlier click goes back first; overwriting it would leave nobody
    // able to return it.
    if (_topBarOperationHandle != 0) _topBar->ReturnManualOperationHandle(_topBarOperationHandle);
    _topBarOperationHandle = _topBar->GetManualOperationHandle();
  }
  // Has to be set before ShowLoader and before the purchase starts: without it the loader would be
  // thrown away on arrival and the completion signal ignored.
  _isBuyingPromotion = true;
  ShowLoader();
}

Task<> PTDPersonalPromotionsManager::ShowLoader() {
  _loaderCreation.Renew();
  const Ref<Engine::Core::Loader> loader =
      co_await _genericUiFactory->CreateLoader(&_windowManagerFactory->GetMainCanvas()->GetNode());
  if (!loader) co_return;
  // The purchase may have ended while the overlay was being made.
  if (!_isBuyingPromotion) {
    loader->GetNode().Destroy();
    co_return;
  }
  // If two loaders were being made at once, the one already up is removed here before the newer
  // takes its place.
  HideLoader();
  _loader = loader;
  _loader->SetActive(true);
}

void PTDPersonalPromotionsManager::HideLoader() {
  // The member is emptied first, so a further call without a loader does nothing.
  if (const auto loader = std::exchange(_loader, nullptr)) {
    loader->SetActive(false);
    loader->GetNode().Destroy();
  }
}

void PTDPersonalPromotionsManager::BuyCompleteHandler(const BuyCompleteSignal& signal) {
  // Reading the flag also clears it, so one click is matched with one completion. A signal that
  // comes without a click before it stops here.
  if (!std::exchange(_isBuyingPromotion, false)) return;
  HideLoader();
  signal.Success ? OnSuccess(signal) : OnFailure(signal);
}

void PTDPersonalPromotionsManager::OnSuccess(const BuyCompleteSignal& signal) {
  // The window knows that a buy was clicked, so this closing neither reports a decline nor opens
  // the next promotion; that waits for the rewards window below.
  if (auto* window = CurrentWindow()) window->CloseWindow();
  const auto bundle = _shopModel->TryGetEntity<Bundle>(signal.ProductId);
  if (!bundle) {
    CVLog::LogError(PTDLogType::ShopView, "could not find bundle with id {0}", signal.ProductId);
    // The counters would stay frozen for good.
    if (_topBar) _topBar->ReturnManualOperationHandle(std::exchange(_topBarOperationHandle, 0));
    return;
  }
  _signalSender->SendEmpty<Clubhouse::Signals::Audio::Shop::ShopPurchaseSuccessful>();
  _signalSender->SendEmpty<Generic::Signals::Audio::Stingers::ShopPurchaseSuccessful>();
  const auto rewards = _windowManager->Open<PtdShopRewardOverviewWindowController>(
      std::make_shared<PtdShopRewardOverviewWindowParameters>(bundle, bundle->Content()), true);
  // The rewards window takes the handle over. It is zeroed here so that this class does not return
  // it as well.
  rewards->SetTopBarOperationHandle(std::exchange(_topBarOperationHandle, 0));
  rewards->ClosingEndEvent.Subscribe(_listening, [this](const auto&, WindowState state) {
    // The next promotion is offered only once the rewards have been closed, so the two do not lie
    // on top of each other.
    if (state == WindowState::Close) TryOpenPromotionWindow();
  });
}

void PTDPersonalPromotionsManager::OnFailure(const BuyCompleteSignal& signal) {
  // There are no rewards to wait for, so the top bar is released at once, before the kind of
  // failure is known.
  if (_topBar) _topBar->ReturnManualOperationHandle(std::exchange(_topBarOperationHandle, 0));
  // The reason is put in lower case for the comparison with PurchaseCancelledError below. It only
  // decides whether a dialog is shown; the dialog's message key is worked out from ErrorInfo
  // again.
  std::string message = signal.ErrorInfo ? ToLower(FailureReasonOf(*signal.ErrorInfo)) : "";
  if (message.empty()) {
    CVLog::LogError(CV::Framework::Purchasing::LogType::Purchasing,
                    "Unknown error occured in purchasing, error code: {0}",
                    signal.ErrorInfo ? std::to_string(signal.ErrorInfo->ErrorCode) : "-");
    message = "unknown";
  }
  // The window stays, and can be used again.
  if (message == PurchaseCancelledError) return;
  if (auto* window = CurrentWindow()) window->CloseWindow();
  _windowManager->Open<DialogController>(
      DialogParameters()
          .WithTitleKey("error_shop_title")
          .WithMessageKey("error_shop_" + Shop::PurchaseFailureReason(signal.ErrorInfo))
          .WithLocalizedButton("btn_ok")
          .WithCloseButtonActive(true)
          .WithCloseOnClickOutside(true),
      true);
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions::Managers
