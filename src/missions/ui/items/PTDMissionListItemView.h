/*
 * Pairs a model that the controller fills with a view that shows it. A change of state reaches
 * OnStateChanged, which picks one of the ShowMission methods to set the buttons and fire an
 * animator trigger. Give-away clicks and scale steps leave through the view's two events, so it
 * needs no reference to a controller. The scopes hold the delayed and animated work, which has to
 * end with the row.
 */
#pragma once

// The look of a mission's row, for all three kinds, and the model that it shows.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/config/localization/LocalizedText.h"
#include "missions/daily/PTDMissionData.h"
#include "missions/ui/IMissionNpcItem.h"
#include "missions/ui/MissionListItem.h"
#include "missions/ui/items/PTDMissionReward.h"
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
  // Casts the cached mission at each call. The result is null without a mission or when its record
  // is of another class, so callers check it.
  std::shared_ptr<Services::Missions::PTDMissionData> Mission() const;
  /// Also above the player level of the re-roll.
  bool IsDeleteMissionAvailable() const override;

  std::int16_t UserLevel = 0;
  // Stays null unless the mission is one to obtain a game item; the description takes its item
  // name from here.
  std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData> ClubItemData;
  CurrencyType CurrencyType = CurrencyType::None;
  /// Of give-away missions: what the player has of the component.
  ReactiveProperty<std::int64_t> CurrentCurrencyCount;
};

enum class MissionItemKind { Common, GiveAway, ObtainGameItem };

/// The look of a row, for all three kinds.
class PTDMissionListItemView : public MissionsUI::MissionListItemView<PTDMissionListItemModel> {
 public:
  static constexpr Seconds ScaleTime = 150ms;

  Event<> GiveAwayButtonClickEvent;
  // Raised at each step of a scale tween, so that a listener can follow the row's changing height.
  Event<> ChangedScaleEvent;

  virtual MissionItemKind Kind() const { return MissionItemKind::Common; }
  Ref<Button> CollectButton() const { return _collectButton; }
  Ref<Node> NpcAvatarRoot() const { return _npcAvatarRoot; }
  // Null until the controller has fetched the giver's avatar, and again while that avatar is being
  // replaced.
  Ref<IMissionNpcItem> NpcItem;
  /// The first slot that shows the reward, or none.
  Ref<Node> ImageTransformFor(const Core::MissionRewardPtr& reward) const;
  // Reads the mission's type and CurrencyType from the model, so both have to be set before the
  // call.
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

 private:
  void OnStateChanged(MissionState state) override;
  void OnEndOfLifeTimestampUpdated(std::int32_t endOfLife) override;
  void OnMissionRewardsUpdated(const std::vector<Core::MissionRewardPtr>& rewards) override;
  void OnDeleteAvailableUpdated(bool available) override;
  CV::Framework::Localization::Core::TextArguments GetKeyValuePairListForDescription() const override;
  void OnCollectButtonClick() override;
  void OnSetEnableButtons(bool enabled) override;
  void ShowMissionStartState();
  void ShowMissionInProcessState();
  void ShowMissionCompletedState();
  void ShowMissionCollectedState();
  void ShowDeleteButton(bool shown);
  void RefreshGiveAway();
  void SetLoading(bool loading);
  void OnGiveAwayClicked();

  Wired<Button> _giveAwayButton{this, "giveAwayButton", nullptr};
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
  // Shared by the growing, the delay before closing and the shrinking, so that a close drops a
  // growth still under way.
  Scope _scaleTween{this};
  // The vertical scale at the start, read before the row is flattened; both tweens multiply their
  // share by it.
  float _fullScale = 1;
  // True from a give-away click until the predicted progress has been shown; the give-away button
  // stays disabled meanwhile.
  bool _isPredicting = false;
};

class CommonMissionListItemView final : public PTDMissionListItemView {};

class GiveAwayMissionListItemView final : public PTDMissionListItemView {
 public:
  MissionItemKind Kind() const override { return MissionItemKind::GiveAway; }
};

class ObtainGameItemMissionListItemView final : public PTDMissionListItemView {
 public:
  MissionItemKind Kind() const override { return MissionItemKind::ObtainGameItem; }
};

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
