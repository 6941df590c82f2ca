#include "missions/ui/GiveUpPopUp.h"

#include "framework/core/signals/SignalBus.h"
#include "missions/ui/MissionListItem.h"
#include "shop/ui/ShopWindow.h"
#include "ui/inventory/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;

namespace Plumtide::Scenes::Generic::Missions::GiveUpPopup {

void PTDGiveUpPopupController::OnApplyView(PTDGiveUpPopupView& view) {
  view.ConfirmButtonClickEvent.Subscribe(this, [this] { OnConfirm(); });
  const Core::MissionPtr mission = Model->Parameters ? Model->Parameters->MissionData : nullptr;
  const Core::MissionGroupPtr group = MissionsUI::GroupOf(_missionsServiceModel->MissionGroupDataList(), mission);
  std::int64_t currencySubtype = 0;
  std::int64_t priceAmount = 0;
  const bool found = _missionsShopManager->TryGetSkipMissionPrice(group, currencySubtype, priceAmount);
  SetPrice(currencySubtype, priceAmount);
  view.ShowPrice(found);
  // The shop's add buttons stay usable over the pop-up; it goes without giving the mission up.
  _signalSubscriber->Subscribe<Clubhouse::UI::Shop::Signals::ShopWindowOpened>(this, [this](const auto&) { Close(); });
}

void PTDGiveUpPopupController::SetPrice(std::int64_t currencySubtype, std::int64_t priceAmount) {
  const CurrencyType currency = _inventoryService->GetCurrencyType(currencySubtype);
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

// The server decides whether the player can pay.
void PTDGiveUpPopupController::OnConfirm() {
  if (_hasGivenUpMission || !Model->Parameters || !Model->Parameters->MissionData) return;
  _hasGivenUpMission = true;
  _missionsService->DeleteMission(Model->Parameters->MissionData);
  Close();
}

}  // namespace Plumtide::Scenes::Generic::Missions::GiveUpPopup
