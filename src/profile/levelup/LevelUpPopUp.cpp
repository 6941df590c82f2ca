/*
 * Carries a level-up from its parameters into the model and from there onto the view's reward
 * slots. The model raises an event after it takes new parameters, and the view redraws on it. When
 * the settings allow updates of an open window, the controller also feeds later queue entries into
 * the model. The claim button only closes the window.
 */
#include "profile/levelup/LevelUpPopUp.h"

#include <algorithm>

using CV::Framework::LevelUpUI::PopUp::LevelUpReward;

namespace CV::Framework::LevelUpUI {

void LevelUpPopUpModel::SetParameters(const WindowParameters& parameters) {
  const auto levelUp = std::dynamic_pointer_cast<LevelUpWindowParameters>(parameters);
  // Parameters of another type leave the model as it was and raise no event.
  if (!levelUp) return;
  // If 7 is shown and 6 arrives, the level stays 7, yet the rewards become those of 6.
  Level = std::max(Level, levelUp->Level);
  RewardDataList = levelUp->RewardDataList;
  LevelUpdatedEvent.Raise();
}

void PopUp::LevelUpReward::SetReward(std::int64_t currency, Sprite sprite, std::int64_t amount) {
  RewardCurrency = currency;
  _rewardImage->SetSprite(std::move(sprite));
  UpdateAmount(amount);
}

void LevelUpPopUpView::OnApplyModel(LevelUpPopUpModel& model) {
  _claimButton->Clicked.Subscribe(this, [this] { ClaimEvent.Raise(); });
  model.LevelUpdatedEvent.Subscribe(this, &LevelUpPopUpView::Refresh);
  // SetReward takes an active slot as one already filled, so they must start hidden.
  for (const auto& slot : *_rewardList) slot->SetActive(false);
  Refresh();
}

void LevelUpPopUpView::Refresh() {
  SetLevel();
  SetReward();
}

void LevelUpPopUpView::SetReward() {
  for (const auto& [currency, amount] : Model->RewardDataList) {
    const Ref<LevelUpReward> slot = SlotFor(currency);
    if (!slot) continue;
    if (slot->GetNode().IsActiveSelf()) {
      slot->UpdateAmount(amount);
    } else {
      slot->SetReward(currency, _levelUpUISettings->GetRewardSpriteByType(currency), amount);
      slot->SetActive(true);
    }
  }
}

// Looks first for a slot that already has the currency, then for a free one. With slots holding 5,
// 0 and 0, currency 5 gets the first and 7 the second. The result is empty when neither exists,
// and the caller skips that reward.
Ref<LevelUpReward> LevelUpPopUpView::SlotFor(std::int64_t currency) const {
  for (const std::int64_t wanted : {currency, std::int64_t{0}}) {
    for (const auto& slot : *_rewardList) {
      if (slot->RewardCurrency == wanted) return slot;
    }
  }
  return {};
}

void LevelUpPopUpController::OnApplyView(LevelUpPopUpView& view) {
  if (_levelUpUISettings->IsUpdatePopupDuringOpenAllowed) FollowQueue();
  view.ClaimEvent.Subscribe(WhileOpen, [this] { Close(); });
}

void LevelUpPopUpController::FollowQueue() {
  auto& queue = _levelUpServiceModel->LevelUpParametersList();
  if (!queue.IsEmpty()) RemoveLevelUpParametersToPopupModel(queue.Items().back());
  queue.Added.Subscribe(WhileOpen, [this](const auto& added) { RemoveLevelUpParametersToPopupModel(added.Value); });
}

// Taken by value, because FollowQueue passes the queue's own entry, which Remove takes out.
void LevelUpPopUpController::RemoveLevelUpParametersToPopupModel(QueuedLevelUp parameters) {
  Model->SetParameters(parameters);
  _levelUpServiceModel->LevelUpParametersList().Remove(parameters);
}

}  // namespace CV::Framework::LevelUpUI
