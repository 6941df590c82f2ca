/*
 * Declares the game's re-roll popup: the shared controller handles the confirmation, while this
 * one replaces the plain price with a live cost and drives the top bar. The base's OnApplyView
 * calls SetPrice, whereas the top bar comes from outside through SetTopBar, so the controller
 * remembers both.
 */
#pragma once

#include "framework/core/signals/SignalBus.h"
#include "missions/daily/DailyMissions.h"
#include "missions/service/MissionService.h"
#include "missions/ui/GiveUpPopupController.h"
#include "ui/currency/ReactiveCurrencyView.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::Generic::Missions::GiveUpPopup {

using UI::TopBar::TopBarComponentPresenter;

using Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Core = CV::Framework::Missions::Core;
namespace MissionsUI = CV::Framework::Missions::Core::UI;

class PTDGiveUpPopupView final : public MissionsUI::GiveUpPopupView<MissionsUI::GiveUpPopupModel> {
 public:
  void SetCost(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ReactiveCostData> cost) {
    _reactiveCostView->ApplyModel(std::move(cost));
  }

 private:
  Wired<Engine::Components::UI::CurrencyComponents::ReactiveCostView> _reactiveCostView{this, "reactiveCostView"};
};

/// Asks the player to confirm a re-roll, and shows its price against what the player has. It goes without giving the
/// mission up when the shop opens.
class PTDGiveUpPopupController final
    : public MissionsUI::GiveUpPopupController<Core::IDailyMissionService, Core::IDailyMissionServiceModel,
                                               PTDGiveUpPopupView, MissionsUI::GiveUpPopupModel>,
      public UI::TopBar::Attaching::ITopBarInteractable {
 public:
  void SetTopBar(TopBarComponentPresenter& topBar) override;

 private:
  void OnInjected() override;
  // Ends the shop subscription made in OnInjected, whose handler uses this controller.
  void OnDispose() override { _shopOpening.End(); }
  void SetPrice(std::int64_t currencySubtype, std::int64_t priceAmount) override;
  void ShowCurrencyInTopBar();

  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<CV::Framework::Core::Signals::ISignalSubscriber> _signalSubscriber;
  // None until SetPrice finds a currency; while it is None the top bar is left as it is.
  CurrencyType _rerollCurrency = CurrencyType::None;
  // Empty until SetTopBar gives one, which may be before or after the price is known.
  Ref<TopBarComponentPresenter> _topBarComponentPresenter;
  Scope _shopOpening{this};
};

}  // namespace Plumtide::Scenes::Generic::Missions::GiveUpPopup
