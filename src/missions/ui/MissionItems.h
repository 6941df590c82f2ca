#pragma once

// One row of the missions popup: the giver, the objective, the progress, the rewards, the time left, and the buttons
// that fit the mission's state. Three kinds: common, give-away (type 12) and obtain-a-game-item (type 10).

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/views/ComponentView.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/core/mvc/Controller.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/TimerPool.h"
#include "missions/core/MissionService.h"
#include "missions/daily/PTDMissionData.h"
#include "missions/ui/MissionListItem.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "social/friends/IFriendAvatarComponentView.h"
#include "social/friends/domain/Friend.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/inventory/ClubItemData.h"
#include "ui/timers/RichTimerText.h"

namespace Plumtide::Services::Friends {
class IFriendServiceModel;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Services::NPC {
class INpcFactory;
}
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User

namespace Plumtide::Scenes::Generic::Missions::MissionItems {

using Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Core = CV::Framework::Missions::Core;
namespace MissionsUI = CV::Framework::Missions::Core::UI;
using Core::MissionState;

/// The giver's portrait with the friendship bar, and a speech bubble.
class MissionNpcItem final : public Engine::Components::UI::ComponentView<Services::Friends::Domain::NpcFriendPtr> {
 public:
  Seconds AnimateFriendshipLevel(Ref<Node> origin);
  void UpdateExperience();
  void ActivateSpeechBubble();
  void Destroy() { GetNode().Destroy(); }

 private:
  void OnModelApplied(const Services::Friends::Domain::NpcFriendPtr& npc) override;

  Wired<Services::Friends::IFriendAvatarComponentView> _friendAvatarComponentView{this, "friendAvatarComponentView"};
  Wired<Node> _speechBubbleObject{this, "speechBubbleObject"};
  Wired<Label> _speechBubbleText{this, "speechBubbleText"};
};

/// One reward of a row.
class PTDMissionReward final : public Component {
 public:
  void SetConfig(const MissionsUI::MissionsRewardSettings* settings) { _rewardSettings = settings; }
  void SetReward(Core::MissionRewardPtr reward);
  Ref<Node> ImageTransform() const;

  Core::MissionRewardPtr CurrentMissionRewardData;

 private:
  Wired<Image> _rewardImage{this, "rewardImage"};
  Wired<Label> _rewardAmountTextField{this, "rewardAmountTextField"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _rewardCurrencyView{this,
                                                                                               "rewardCurrencyView"};
  const MissionsUI::MissionsRewardSettings* _rewardSettings = nullptr;
};

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems

namespace CV::Framework::Missions::Core::UI {

/// The pattern of a countdown for the time left.
class ITimeFormatter {
 public:
  virtual ~ITimeFormatter() = default;
  virtual std::string Format(Seconds remaining) const = 0;
};

/// Days, hours and minutes; nearer the end, minutes and seconds.
class DefaultTimeFormatter final : public ITimeFormatter {
 public:
  std::string Format(Seconds remaining) const override;
};

/// The time left until a mission's end of life.
class MissionTimerComponent : public Component {
 public:
  void InitTimer(std::int32_t endTime);

 private:
  void Stop();
  void OnDestroy() override { Stop(); }

  Wired<Label> _missionUpdateTimerText{this, "missionUpdateTimerText", nullptr};
  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  Inject<CV::Framework::UI::Timers::RichTimerTextPool> _timerTextPool;
  std::shared_ptr<CV::Framework::Core::Timers::ITimer> _timer;
  std::shared_ptr<CV::Framework::UI::Timers::RichTimerText> _timerText;
  std::int32_t _timerEndTime = 0;
};

}  // namespace CV::Framework::Missions::Core::UI

namespace Plumtide::Scenes::Generic::Missions::MissionItems {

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

enum class MissionItemKind { Common, GiveAway, ObtainGameItem };

/// The look of a row, for all three kinds.
class PTDMissionListItemView : public MissionsUI::MissionListItemView<PTDMissionListItemModel> {
 public:
  static constexpr Seconds ScaleTime = 150ms;

  Event<> GiveAwayButtonClickEvent;
  Event<> ChangedScaleEvent;

  virtual MissionItemKind Kind() const { return MissionItemKind::Common; }
  Ref<Button> CollectButton() const { return _collectButton; }
  Ref<Node> NpcAvatarRoot() const { return _npcAvatarRoot; }
  Ref<MissionNpcItem> NpcItem;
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
  Scope _scaleTween{this};
  float _fullScale = 1;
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

/// What the popup and the missions tutorial ask of a row.
class IPTDMissionListItemController : public virtual MissionsUI::IMissionListItemController {
 public:
  Event<IPTDMissionListItemController&> CollectClicked;
  Event<IPTDMissionListItemController&> MissionCollected;
  Event<> ChangedScale;

  virtual bool ManuallyControlled() const = 0;
  virtual const std::vector<Core::MissionRewardPtr>& MissionRewardList() const = 0;
  virtual Core::MissionPtr CurrentMissionData() const = 0;
  /// -1 for a mission of another kind of record.
  virtual std::int64_t MissionGiverNpcId() const = 0;
  virtual Ref<Button> CollectButton() const = 0;
  virtual Seconds AnimateNpcExperience(Ref<Node> origin) = 0;
  virtual Ref<Node> GetAnimationOriginForReward(const Core::MissionRewardPtr& reward) const = 0;
  virtual void UpdateNpcExperience() = 0;
  virtual void DoClose() = 0;
  virtual void DisableAllButtons() = 0;
};

/// The game's behaviour of a row: its giver, the give-away, and a collection that the popup finishes.
class PTDMissionListItemController
    : public MissionsUI::MissionListItemController<PTDMissionListItemView, PTDMissionListItemModel>,
      public IPTDMissionListItemController {
 public:
  bool ManuallyControlled() const override { return _manuallyControlled; }
  const std::vector<Core::MissionRewardPtr>& MissionRewardList() const override;
  Core::MissionPtr CurrentMissionData() const override { return Model->CachedMissionData; }
  std::int64_t MissionGiverNpcId() const override;
  Ref<Button> CollectButton() const override { return View ? View->CollectButton() : nullptr; }
  Seconds AnimateNpcExperience(Ref<Node> origin) override;
  Ref<Node> GetAnimationOriginForReward(const Core::MissionRewardPtr& reward) const override;
  void UpdateNpcExperience() override;
  void DoClose() override;
  void DisableAllButtons() override { Model->CurrentMissionState = MissionState::Waiting; }
  void Close() override;

 protected:
  Core::IMissionService& MissionService() override { return *_dailyMissionService; }
  MissionsUI::IMissionManager& MissionManager() override { return *_dailyMissionManager; }
  void OnApplyView(PTDMissionListItemView& view) override;
  void OnAddListeners(PTDMissionListItemView& view) override;
  void OnAddMissionListeners(const Core::MissionPtr& mission) override;
  void BeforeSetContent() override;
  void AfterSetContent(const Core::MissionPtr& mission) override { ShowGiver(mission); }
  /// The row stays until the popup has shown its rewards flying, and then closes it.
  void SetCollectedState() override;
  void OnCollected() override { SetCollectedState(); }
  void OnCollectButtonClickEvent() override;
  void OnMissionButtonClickEvent() override;
  void OnProgressUpdatedEvent() override;
  /// Where the mission button leads: the lobby.
  virtual void GoToMission();

 private:
  Task<> ShowGiver(Core::MissionPtr mission);
  void OnGiveAwayButtonClicked();

  Inject<Core::IDailyMissionService> _dailyMissionService;
  Inject<MissionsUI::IDailyMissionManager> _dailyMissionManager;
  Inject<Services::Friends::IFriendServiceModel> _friendServiceModel;
  Inject<Services::NPC::INpcFactory> _npcFactory;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Inject<Services::Connection::IConnectionMonitorService> ConnectionMonitorService;
  Inject<Services::Inventory::IInventoryService> InventoryService;

  std::shared_ptr<const ReactiveProperty<std::int64_t>> _currencyCount;
  bool _manuallyControlled = false;
  bool _closing = false;
};

class CommonMissionListItemController final : public PTDMissionListItemController {};

class GiveAwayMissionListItemController final : public PTDMissionListItemController {};

/// Its mission button opens the catalog at the item.
class ObtainGameItemMissionListItemController final : public PTDMissionListItemController {
 private:
  void GoToMission() override;
};

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
