/*
 * Runs the overlay from its sounds to the flight of its rewards into the top bar. Once the
 * controller is given the bar, it takes a manual handle on it and claims the gift. The view's
 * animator then reports slot by slot, and each report starts a routine that waits for the bar's
 * changed values before it animates. The handle goes back after the last reward's flight starts,
 * or at the latest on close or disposal.
 */
#include "profile/levelup/PTDLevelUpPopUp.h"

#include "engine/audiosignals/GenericAudioSignals.h"
#include "platform/tasks/Waits.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Generic::LevelUp {

using namespace CV::Framework::LevelUpUI;

void PTDLevelUpPopUpView::OnApplyModel(LevelUpPopUpModel& model) {
  // Subscribed before the base method, which already draws the slots.
  _animator->OnEvent("OnCurrencyTweenFinishedAnimating",
                     {this, &PTDLevelUpPopUpView::OnCurrencyTweenFinishedAnimating});
  LevelUpPopUpView::OnApplyModel(model);
}

// Fills slots by position and hides the rest: with two rewards and four slots, 0 and 1 are filled,
// 2 and 3 hidden.
void PTDLevelUpPopUpView::SetReward() {
  for (std::size_t index = 0; const auto& slot : *_currencyComponentList) {
    const bool used = index < Model->RewardDataList.size();
    slot->SetActive(used);
    if (!used) continue;
    const auto& [currency, amount] = Model->RewardDataList[index++];
    slot->ApplyModel(CurrencyData{_inventoryService->GetCurrencyType(currency), static_cast<int>(amount)});
  }
}

void PTDLevelUpPopUpController::OnInjected() {
  _signalSender->SendEmpty<Signals::Audio::LevelUpOverviewAppear>();
  _signalSender->SendEmpty<Signals::Audio::Stingers::LevelUpOverviewAppeared>();
}

void PTDLevelUpPopUpController::SetTopBar(TopBarComponentPresenter& topBar) {
  _topBarComponentPresenter = &topBar;
  std::vector<CurrencyType> currencies;
  for (const auto& reward : Model->RewardDataList) {
    const CurrencyType currency = _inventoryService->GetCurrencyType(reward.Currency);
    // Rewards that map to no currency type get no counter in the bar.
    if (currency != CurrencyType::None) currencies.push_back(currency);
  }
  topBar.SetDisplayedCurrencies(currencies, true);
  // Taken before the claim, so that the counters are already held when the new amounts arrive. A
  // handle still held is kept, as only one is stored to be returned.
  if (!_topBarOperationHandle) _topBarOperationHandle = topBar.GetManualOperationHandle();
  _profileService->ClaimLevelUpGift();
}

void PTDLevelUpPopUpController::OnApplyView(LevelUpPopUpView& view) {
  LevelUpPopUpController::OnApplyView(view);
  _overlay = &dynamic_cast<PTDLevelUpPopUpView&>(view);
  _overlay->CurrencyFinishedAnimating.Subscribe(WhileOpen,
                                                [this](int index) { _flights.Start(AnimateRewardIndex(index)); });
}

Routine PTDLevelUpPopUpController::AnimateRewardIndex(int index) {
  const Ref<TopBarComponentPresenter> topBar = _topBarComponentPresenter;
  if (index < 0 || index >= std::ssize(Model->RewardDataList) || !topBar) co_return;
  const CurrencyType currency = _inventoryService->GetCurrencyType(Model->RewardDataList[index].Currency);
  if (currency == CurrencyType::None) co_return;

  while (topBar && !topBar->HasChangedValues()) co_await NextFrame();
  // Checked again, because the bar or the overlay may have gone during the wait.
  if (!topBar || !_overlay) co_return;
  topBar->AnimateCurrency(static_cast<TopBarCurrencyType>(currency), _overlay->Slot(index).Position(), Layer());
  // With three rewards, index 2 gives the handle back.
  if (index == std::ssize(Model->RewardDataList) - 1) ReleaseTopBar();
}

void PTDLevelUpPopUpController::OnCloseView(LevelUpPopUpView& view) {
  // The base ends the subscriptions first, so no new flight can start once the running ones are
  // stopped.
  LevelUpPopUpController::OnCloseView(view);
  _flights.StopAll();
  ReleaseTopBar();
  if (_topBarComponentPresenter) _topBarComponentPresenter->StopAnimatingNew();
}

void PTDLevelUpPopUpController::ReleaseTopBar() {
  // Emptied as it is read, so a second call, such as disposal after a close, returns nothing
  // twice.
  const auto handle = std::exchange(_topBarOperationHandle, std::nullopt);
  if (handle && _topBarComponentPresenter) _topBarComponentPresenter->ReturnManualOperationHandle(*handle);
}

}  // namespace Plumtide::Scenes::Generic::LevelUp
