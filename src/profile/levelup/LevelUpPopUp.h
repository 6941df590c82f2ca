#pragma once

// The window that shows a new level and its gifts.

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "profile/levelup/LevelUpServiceModel.h"
#include "profile/levelup/LevelUpUISettings.h"

namespace CV::Framework::LevelUpUI {

class LevelUpPopUpModel final : public WindowSystem::Windows::WindowModel {
 public:
  /// May come again while the window is open. The level never goes down; the rewards are replaced.
  void SetParameters(const WindowParameters& parameters) override;

  Event<> LevelUpdatedEvent;
  int Level = 0;
  std::vector<Profile::LevelUpRewardData> RewardDataList;
};

}  // namespace CV::Framework::LevelUpUI

namespace CV::Framework::LevelUpUI::PopUp {

/// The slot of one reward.
class LevelUpReward final : public Component {
 public:
  void SetReward(std::int64_t currency, Sprite sprite, std::int64_t amount);
  void UpdateAmount(std::int64_t amount) { _rewardAmount->SetText(std::to_string(amount)); }

  /// 0 while the slot is free.
  std::int64_t RewardCurrency = 0;

 private:
  Wired<Image> _rewardImage{this, "rewardImage"};
  Wired<Label> _rewardAmount{this, "rewardAmount"};
};

}  // namespace CV::Framework::LevelUpUI::PopUp

namespace CV::Framework::LevelUpUI {

class LevelUpPopUpView : public WindowSystem::Windows::WindowView<LevelUpPopUpModel> {
 public:
  Event<> ClaimEvent;

 protected:
  void OnApplyModel(LevelUpPopUpModel& model) override;
  /// It comes up by itself, where the player may still be tapping the round's cards or the results.
  bool HasTapGrace() const override { return true; }
  virtual void SetLevel() { _levelText->SetText(std::to_string(Model->Level)); }
  virtual void SetReward();

 private:
  void Refresh();
  Ref<PopUp::LevelUpReward> SlotFor(std::int64_t currency) const;

  Inject<LevelUpUISettings> _levelUpUISettings;
  Wired<Label> _levelText{this, "levelText"};
  WiredList<PopUp::LevelUpReward> _rewardList{this, "rewardList", {}};
  Wired<Button> _claimButton{this, "claimButton"};
};

class LevelUpPopUpController : public WindowSystem::Windows::WindowController<LevelUpPopUpView, LevelUpPopUpModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 protected:
  void OnApplyView(LevelUpPopUpView& view) override;
  void OnCloseView(LevelUpPopUpView&) override { WhileOpen.Renew(); }
  /// Takes a level-up from the queue into the open window.
  virtual void RemoveLevelUpParametersToPopupModel(QueuedLevelUp parameters);

  Scope WhileOpen{this};

 private:
  void FollowQueue();

  Inject<ILevelUpServiceModel> _levelUpServiceModel;
  Inject<LevelUpUISettings> _levelUpUISettings;
};

}  // namespace CV::Framework::LevelUpUI
