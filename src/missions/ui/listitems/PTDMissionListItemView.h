#pragma once

// The look of a mission's row, for all three kinds, and the model that it shows.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/config/localization/LocalizedText.h"
#include "missions/daily/PTDMissionData.h"
#include "missions/ui/IMissionNpcItem.h"
#include "missions/ui/MissionListItem.h"
#include "missions/ui/listitems/PTDMissionReward.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "ui/bag/ClubItemData.h"
#include "ui/currency/CurrencyComponentView.h"

namespace Plumtide::Scenes::Generic::Missions::MissionItems {

using Core::MissionState;
using Services::Clubhouse::Catalog::Domain::CurrencyType;

class PTDMissionListItemModel final : public MissionsUI::MissionListItemModel {
 public:
  std::shared_ptr<Services::Missions::PTDMissionData> Mission() const;
  /// Also above the player level of the re-roll.
  bool IsDeleteMissionAvailable() const override;

  std::int16_t UserLevel = 0;
  std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> ClubItemData;
  CurrencyType CurrencyType = CurrencyType::None;
  /// Of give-away missions: what the player has of the component.
  ReactiveProperty<std::int64_t> CurrentCurrencyCount;
};

/// The look of a row, for all three kinds.
class PTDMissionListItemView : public MissionsUI::MissionListItemView<PTDMissionListItemModel> {
 public:
  static constexpr Seconds ScaleTime = 150ms;

  Event<> ChangedScaleEvent;

  Ref<Button> CollectButton() const { return _collectButton; }
  Ref<Node> NpcAvatarRoot() const { return _npcAvatarRoot; }
  Ref<IMissionNpcItem> NpcItem;
  /// The first slot that shows the reward, or none.
  Ref<Node> ImageTransformFor(const Core::MissionRewardPtr& reward) const;
  void SetMissionIcon();
  /// Plays the appearing backwards, then closes.
  void PlayClose(Action closed);
  void SetVisibleFlag(bool visible) { _itemAnimator->SetBool("isVisible", visible); }
  void ShowSpeechBubbleLater();

 protected:
  const char* ProgressTemplate() const override { return "{0}/{1}"; }
  Seconds UpdateProgressDuration() const override { return 1s; }
  void OnApplyModel(PTDMissionListItemModel& model) override;
  void OnStartEvent() override;
  void OnDestroyEvent() override;
  void OnStateChanged(MissionState state) override;

 private:
  void OnEndOfLifeTimestampUpdated(std::int32_t endOfLife) override;
  void OnMissionRewardsUpdated(const std::vector<Core::MissionRewardPtr>& rewards) override;
  void OnDeleteAvailableUpdated(bool available) override;
  CV::Framework::Localization::Core::TextArguments GetKeyValuePairListForDescription() const override;
  void OnCollectButtonClick() override;
  void ShowMissionStartState();
  void ShowMissionInProcessState();
  void ShowMissionCompletedState();
  void ShowMissionCollectedState();
  void ShowDeleteButton(bool shown);
  void SetLoading(bool loading);

  Wired<Node> _missionIconParent{this, "missionIconParent"};
  WiredList<PTDMissionReward> _rewardList{this, "rewardList", {}};
  WiredAnimator _itemAnimator{
      this, "itemAnimator", {.Parameters = {"isVisible"}, .Triggers = {"idle", "completed", "collect"}}};
  Wired<Node> _npcAvatarRoot{this, "npcAvatarRoot"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _currencyComponentView{
      this, "currencyComponentView"};
  Wired<Node> _collectButtonText{this, "collectButtonText"};
  Wired<Node> _collectLoadingObject{this, "collectLoadingObject"};
  Wired<Node> _scaled{this, "scaled"};

  Scope _speechBubbleWait{this};
  Scope _scaleTween{this};
  float _fullScale = 1;
};

class CommonMissionListItemView final : public PTDMissionListItemView {};

/// The row of a mission that asks the player to hand over some of a currency. While the mission runs and the player
/// has some, its own button stands in the mission button's place; a tap hands over what the player has, and the bar
/// moves at once to what that will make of the progress.
class GiveAwayMissionListItemView final : public PTDMissionListItemView {
 public:
  Event<> GiveAwayButtonClickEvent;

 protected:
  void OnStartEvent() override;
  void OnApplyModel(PTDMissionListItemModel& model) override;
  void OnStateChanged(MissionState state) override;
  void OnSetEnableButtons(bool enabled) override;

 private:
  void RefreshGiveAway();
  void OnGiveAwayClicked();

  Wired<Button> _giveAwayButton{this, "giveAwayButton"};
  bool _isPredicting = false;
  std::int32_t _predictedProgress = 0;
};

class ObtainGameItemMissionListItemView final : public PTDMissionListItemView {};

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
