/*
 * Shows a re-roll's price as a live cost against the player's balance and puts its currency in the
 * top bar, closing the popup when the shop opens. The price and the top bar may arrive in either
 * order, so each is stored and ShowCurrencyInTopBar acts only once both are there.
 */
#include "missions/ui/GiveUpPopUp.h"

#include "framework/core/signals/SignalBus.h"
#include "missions/ui/MissionListItem.h"
#include "shop/ui/ShopWindowSignals.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;

namespace Plumtide::Scenes::Generic::Missions::GiveUpPopup {

// The shop's add buttons stay usable over the pop-up.
void PTDGiveUpPopupController::OnInjected() {
  _signalSubscriber->Subscribe<Clubhouse::UI::Shop::Signals::ShopWindowOpened>(_shopOpening,
                                                                               [this](const auto&) { Close(); });
}

void PTDGiveUpPopupController::SetPrice(std::int64_t currencySubtype, std::int64_t priceAmount) {
  const CurrencyType currency = _inventoryService->GetCurrencyType(currencySubtype);
  // Without a known currency neither the cost nor the top bar is touched. The base's OnApplyView
  // hides the price area by itself when no price was found.
  if (currency == CurrencyType::None) return;
  _rerollCurrency = currency;
  if (View)
    View->SetCost(
        std::make_shared<ReactiveCostData>(currency, _inventoryService->GetCurrencyProperty(currency), priceAmount));
  ShowCurrencyInTopBar();
}

void PTDGiveUpPopupController::SetTopBar(TopBarComponentPresenter& topBar) {
  _topBarComponentPresenter = &topBar;
  if (View) ShowCurrencyInTopBar();
}

void PTDGiveUpPopupController::ShowCurrencyInTopBar() {
  if (_rerollCurrency != CurrencyType::None && _topBarComponentPresenter)
    _topBarComponentPresenter->SetDisplayedCurrencies({_rerollCurrency}, true);
}

}  // namespace Plumtide::Scenes::Generic::Missions::GiveUpPopup
