/*
 * Turns delivery signals and service events into changes of the HUD model and calls to the
 * unboxing presenter. A run starts in OnDeliveryShown, goes on in UnBox once the service reports
 * an opened box or vault, and ends in OnOpeningFinished or OnDeliveryOpeningFailed. The signals
 * are followed from injection until Dispose, the service's two events from FollowView until
 * EndView or Dispose. The top bar comes back apart from the bottom bar, on FinishedShowingNewItems
 * or on a failure.
 */
#include "clubhouse/hud/HudDeliveries.h"

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "platform/tasks/Waits.h"
#include "profile/levelup/ILevelUpManager.h"

using Plumtide::Scenes::Clubhouse::Signals::DeliveryOpeningFailed;
using Plumtide::Scenes::Clubhouse::Signals::FinishedShowingNewItems;
using Plumtide::Scenes::Clubhouse::Signals::RegularBoxFinishedOpening;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryTruckSignal;
using Plumtide::Scenes::Clubhouse::Signals::ShowVaultDeliverySignal;
using Plumtide::Scenes::Clubhouse::Signals::VaultFinishedOpening;

namespace Plumtide::Scenes::Clubhouse {

void HudDeliveries::OnInjected() {
  _signalSubscriber->Subscribe<ShowDeliveryTruckSignal>(_subscriptions, [this](const auto&) { OnDeliveryShown(true); });
  _signalSubscriber->Subscribe<ShowVaultDeliverySignal>(_subscriptions,
                                                        [this](const auto&) { OnDeliveryShown(false); });
  _signalSubscriber->Subscribe<RegularBoxFinishedOpening>(_subscriptions, [this](const auto&) { OnOpeningFinished(); });
  _signalSubscriber->Subscribe<VaultFinishedOpening>(_subscriptions, [this](const auto&) { OnOpeningFinished(); });
  _signalSubscriber->Subscribe<FinishedShowingNewItems>(_subscriptions,
                                                        [this](const auto&) { SetTopBarInteractable(true); });
  _signalSubscriber->Subscribe<DeliveryOpeningFailed>(_subscriptions,
                                                      [this](const auto&) { OnDeliveryOpeningFailed(); });
}

void HudDeliveries::FollowView(ClubhouseHudView& view, std::shared_ptr<UnBoxingPresenter> unBoxing) {
  _view = &view;
  _unBoxing = std::move(unBoxing);
  _deliveryItemsService->DeliveryBoxOpened.Subscribe(_viewSubscriptions,
                                                     [this](const auto& data) { UnBox(data, false); });
  _deliveryItemsService->VaultOpened.Subscribe(_viewSubscriptions, [this](const auto& data) {
    // The vault's data is the base part of DeliveryOpenData, so it is copied into that part and
    // both kinds of opening can go through UnBox. The fields that DeliveryOpenData adds are not
    // filled here.
    Services::Clubhouse::Delivery::DeliveryOpenData opened;
    static_cast<Services::Clubhouse::Delivery::VaultOpenData&>(opened) = data;
    UnBox(std::move(opened), true);
  });
}

void HudDeliveries::Dispose() {
  _viewSubscriptions.Renew();
  _subscriptions.Renew();
}

void HudDeliveries::SetTopBarInteractable(bool interactable) {
  if (_view) _view->SetTopBarInteractable(interactable);
}

// While the truck comes, nothing else in the clubhouse can be used, and the bottom bar stays away.
void HudDeliveries::OnDeliveryShown(bool truck) {
  _model->EnabledClubhouseFeatures = ClubhouseFeatures::None;
  // A vault stops here: it closes the features but leaves both bars alone until UnBox hides the
  // bottom one.
  if (!truck) return;
  SetTopBarInteractable(false);
  _model->IsBottomBarNotVisibleOverride = true;
  _model->IsBottomBarVisible = false;
}

// The data comes by value because the coroutine may still be waiting when the event's own argument
// is gone. The bottom bar is hidden before the wait, so it stays away during the level-up pop-up
// as well.
Task<> HudDeliveries::UnBox(Services::Clubhouse::Delivery::DeliveryOpenData data, bool vault) {
  _model->IsBottomBarVisible = false;
  _model->IsBottomBarNotVisibleOverride = true;
  if (_levelUpManager) {
    co_await WaitWhile(
        [this] { return _levelUpManager->State() == CV::Framework::LevelUpUI::LevelUpPopUpState::Showing; });
  }
  if (!_unBoxing) co_return;
  if (vault) {
    _unBoxing->UnBoxVaultRewards({data.CoinReward, data.DiamondReward, data.ExperienceReward});
  } else {
    _unBoxing->UnBoxRegularRewards(std::move(data));
  }
}

void HudDeliveries::OnOpeningFinished() {
  _model->IsBottomBarNotVisibleOverride = false;
  _model->IsBottomBarVisible = true;
}

// An opening that brought nothing gives back all that the truck and the opening took.
void HudDeliveries::OnDeliveryOpeningFailed() {
  _model->EnabledClubhouseFeatures = ClubhouseFeatures::All;
  SetTopBarInteractable(true);
  _model->IsBottomBarNotVisibleOverride = false;
  // With another window active the bar stays hidden, although the override is already lifted.
  _model->IsBottomBarVisible = _windowManager->GetActiveWindow().Get() == _hud;
}

}  // namespace Plumtide::Scenes::Clubhouse
