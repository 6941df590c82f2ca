/*
 * Takes a friendship level-up from the window's parameters to the screen: the model copies them,
 * the view fills its texts, picture and reward slots from the model, and the controller closes the
 * window on the claim button.
 */
#include "social/friends/ui/FriendLevelUpPopUp.h"

#include "ui/bag/IInventoryService.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;

namespace Plumtide::Services::Friends {

void FriendLevelUpPopUpModel::SetParameters(const WindowParameters& parameters) {
  // A cast to a reference, so parameters of another type throw std::bad_cast.
  const auto& levelUp = dynamic_cast<const NpcLevelUpParameters&>(*parameters);
  NpcFriend = levelUp.NpcFriend;
  Level = levelUp.Level;
  RewardDataList = levelUp.RewardDataList;
  NpcPose = levelUp.NpcPose;
}

void FriendLevelUpPopUpView::OnApplyModel(FriendLevelUpPopUpModel& model) {
  if (model.NpcPose) {
    model.NpcPose->Subscribe(_modelSubscription, [this](const Sprite& pose) {
      // Until the pose has loaded, the image keeps what it shows.
      if (pose) _npcImage->SetSprite(pose);
    });
  }
  _npcNameText->SetText(model.NpcFriend ? model.NpcFriend->DisplayName() : "");
  _levelText->SetText(std::to_string(model.Level));
  for (std::size_t i = 0; i < _currencyViews->size(); ++i) {
    const auto& slot = (*_currencyViews)[i];
    // The template fixes the number of slots: with three slots and two rewards, the third is
    // switched off, and its model is left alone.
    const bool used = i < model.RewardDataList.size();
    slot->GetNode().SetActive(used);
    if (!used) continue;
    const auto& reward = model.RewardDataList[i];
    slot->ApplyModel(
        CurrencyData{_inventoryService->GetCurrencyType(reward.Currency), static_cast<int>(reward.Amount)});
  }
}

void FriendLevelUpPopUpController::OnApplyView(FriendLevelUpPopUpView& view) {
  view.ClaimButtonClicked().Subscribe(_viewSubscription, [this] { Close(); });
}

}  // namespace Plumtide::Services::Friends
