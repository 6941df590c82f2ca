#pragma once

// What every re-roll popup does, the game's and the stock daily one: it shows what giving a mission up for another
// costs, and on the player's confirmation asks the service for it.

#include <cstdint>
#include <string>

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowModel.h"
#include "framework/core/windows/WindowView.h"
#include "missions/daily/DailyMissions.h"
#include "missions/service/MissionService.h"
#include "missions/ui/MissionListItem.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/core/Event.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Missions::Core::UI {

class GiveUpPopupModel
    : public ::CV::Framework::Core::WindowSystem::Windows::ParameterizedWindowModel<GiveUpPopupParameters> {};

/// `TModel` is a GiveUpPopupModel.
template <class TModel>
class GiveUpPopupView : public ::CV::Framework::Core::WindowSystem::Windows::WindowView<TModel> {
 public:
  Event<> ConfirmButtonClickEvent;

  void ShowPrice(bool shown) { _priceContainerObject->SetActive(shown); }
  /// None where the price shows otherwise.
  Ref<Label> GiveUpPriceTextField() const { return _giveUpPriceTextField; }

 protected:
  void OnStartEvent() override {
    _confirmButton->Clicked.Subscribe(this, [this] { ConfirmButtonClickEvent.Raise(); });
  }

 private:
  Wired<Button> _confirmButton{this, "confirmButton"};
  Wired<Node> _priceContainerObject{this, "priceContainerObject"};
  Wired<Label> _giveUpPriceTextField{this, "giveUpPriceTextField", nullptr};
};

/// `TService` is an IMissionService and `TServiceModel` its IMissionServiceModel, `TView` a GiveUpPopupView and
/// `TModel` a GiveUpPopupModel. The server decides whether the player can pay.
template <class TService, class TServiceModel, class TView, class TModel>
class GiveUpPopupController : public ::CV::Framework::Core::WindowSystem::Windows::WindowController<TView, TModel>,
                              public IGiveUpPopupController {
 public:
  ::CV::Framework::Core::WindowSystem::WindowLayer Layer() const override {
    return ::CV::Framework::Core::WindowSystem::WindowLayer::Dialog;
  }
  bool HasGivenUpMission() const override { return _hasGivenUpMission; }

 protected:
  /// Shows the price as a plain number.
  virtual void SetPrice(std::int64_t /*currencySubtype*/, std::int64_t priceAmount) {
    if (this->View && this->View->GiveUpPriceTextField())
      this->View->GiveUpPriceTextField()->SetText(std::to_string(priceAmount));
  }

  /// The price comes from the mission's group; without a group or a price the popup shows none, and still confirms.
  void OnApplyView(TView& view) override {
    view.ConfirmButtonClickEvent.Subscribe(this, [this] { OnConfirm(); });
    const MissionPtr mission = this->Model->Parameters ? this->Model->Parameters->MissionData : nullptr;
    std::int64_t currencySubtype = 0;
    std::int64_t priceAmount = 0;
    const bool found = _missionsShopManager->TryGetSkipMissionPrice(
        GroupOf(_missionsServiceModel->MissionGroupDataList(), mission), currencySubtype, priceAmount);
    SetPrice(currencySubtype, priceAmount);
    view.ShowPrice(found);
  }

  Inject<TService> _missionsService;
  Inject<TServiceModel> _missionsServiceModel;
  Inject<IMissionsShopManager> _missionsShopManager;

 private:
  void OnConfirm() {
    if (_hasGivenUpMission || !this->Model->Parameters || !this->Model->Parameters->MissionData) return;
    _hasGivenUpMission = true;
    _missionsService->DeleteMission(this->Model->Parameters->MissionData);
    this->Close();
  }

  bool _hasGivenUpMission = false;
};

}  // namespace CV::Framework::Missions::Core::UI
