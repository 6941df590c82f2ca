#pragma once

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "missions/core/MissionService.h"
#include "missions/daily/DailyMissions.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/widgets/Button.h"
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

using GiveUpPopupModel = WindowSystem::Windows::ParameterizedWindowModel<MissionsUI::GiveUpPopupParameters>;

class PTDGiveUpPopupView final : public WindowSystem::Windows::WindowView<GiveUpPopupModel> {
 public:
  Event<> ConfirmButtonClickEvent;

  void ShowPrice(bool shown) { _priceContainerObject->SetActive(shown); }
  void SetCost(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ReactiveCostData> cost) {
    _reactiveCostView->ApplyModel(std::move(cost));
  }

 private:
  void OnStartEvent() override {
    _confirmButton->Clicked.Subscribe(this, [this] { ConfirmButtonClickEvent.Raise(); });
  }

  Wired<Button> _confirmButton{this, "confirmButton"};
  Wired<Node> _priceContainerObject{this, "priceContainerObject"};
  Wired<Engine::Components::UI::CurrencyComponents::ReactiveCostView> _reactiveCostView{this, "reactiveCostView"};
};

/// Asks the player to confirm a re-roll, and shows its price against what the player has.
class PTDGiveUpPopupController final
    : public WindowSystem::Windows::WindowController<PTDGiveUpPopupView, GiveUpPopupModel>,
      public MissionsUI::IGiveUpPopupController,
      public UI::TopBar::Attaching::ITopBarInteractable {
 public:
  WindowLayer Layer() const override { return WindowLayer::Dialog; }
  bool HasGivenUpMission() const override { return _hasGivenUpMission; }
  void SetTopBar(TopBarComponentPresenter& topBar) override;

 private:
  void OnApplyView(PTDGiveUpPopupView& view) override;
  void SetPrice(std::int64_t currencySubtype, std::int64_t priceAmount);
  void ShowCurrencyInTopBar();
  void OnConfirm();

  Inject<Core::IDailyMissionService> _missionsService;
  Inject<Core::IDailyMissionServiceModel> _missionsServiceModel;
  Inject<MissionsUI::IMissionsShopManager> _missionsShopManager;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<CV::Framework::Core::Signals::ISignalSubscriber> _signalSubscriber;
  CurrencyType _rerollCurrency = CurrencyType::None;
  Ref<TopBarComponentPresenter> _topBarComponentPresenter;
  bool _hasGivenUpMission = false;
};

}  // namespace Plumtide::Scenes::Generic::Missions::GiveUpPopup
