#pragma once

// What every list of missions shares, the game's and the stock daily one: the order of the missions, the model of a
// row, and the slot that shows one reward.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/core/mvc/Controller.h"
#include "framework/core/mvc/Model.h"
#include "framework/core/signals/SignalBus.h"
#include "missions/core/MissionData.h"
#include "missions/core/MissionService.h"
#include "missions/core/MissionSignals.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Event.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Missions::Core::UI {

/// The missions of the groups, in model order, with placeholders where asked for: each group is padded up to its
/// minimum of active missions, or to its maximum when it has none. Then reordered in three passes: completed and not
/// collected, not completed, collected. Placeholders are collected, and are drawn anew on every call.
std::vector<MissionPtr> OrderedMissions(const MissionGroups& groups, bool fillWithEmptyMissions);

/// The first group whose list holds that very mission, or none.
MissionGroupPtr GroupOf(const MissionGroups& groups, const MissionPtr& mission);

/// One row: the mission that it shows and what of it is on the screen.
class MissionListItemModel : public ::CV::Framework::Core::MVC::Model {
 public:
  static constexpr const char* PreviousMissionProgressKeyTemplate = "mission_{0}_progress";

  void SetParameters(const std::shared_ptr<::CV::Framework::Core::MVC::IParameters>& parameters) override;

  /// 0 without a mission.
  std::int64_t MissionIdentifier() const { return CachedMissionData ? CachedMissionData->Identifier() : 0; }
  /// Whether the mission can be given up for another now.
  virtual bool IsDeleteMissionAvailable() const;
  /// What the player saw last, unless the mission has gone back since (a new one of the same id).
  std::int64_t PreviousProgress() const;
  void SetPreviousProgress() const;
  void SetMissionRewards(std::vector<MissionRewardPtr> rewards);

  MissionPtr CachedMissionData;
  ReactiveProperty<MissionState> CurrentMissionState;
  ReactiveProperty<Platform::Sprite> MissionImage;
  /// A text key.
  ReactiveProperty<std::string> MissionDescription;
  ReactiveProperty<std::int64_t> MissionProgress;
  ReactiveProperty<std::int32_t> EndOfLifeTimestamp;
  /// The row's place among its siblings.
  ReactiveProperty<int> HierarchyIndex;
  std::vector<MissionRewardPtr> MissionRewards;
  Event<const std::vector<MissionRewardPtr>&> OnMissionRewardsUpdateEvent;
  const MissionsRewardSettings* RewardSettings = nullptr;
};

/// The behaviour of a row, the game's and the stock one: its state, its buttons, and the server's answers for its
/// mission. `TView` raises the four button and progress events; `TModel` is a MissionListItemModel.
template <class TView, class TModel>
class MissionListItemController : public ::CV::Framework::Core::MVC::Controller<TView, TModel>,
                                  public virtual IMissionListItemController {
  using Base = ::CV::Framework::Core::MVC::Controller<TView, TModel>;

 public:
  std::int64_t MissionIdentifier() const override { return this->Model->MissionIdentifier(); }
  void SetHierarchyIndex(int index) override { this->Model->HierarchyIndex = index; }
  void UpdateItemData(std::shared_ptr<IMissionListItemData> data) override {
    this->Model->SetParameters(std::move(data));
    if (this->View) SetContent();
  }

 protected:
  virtual IMissionService& MissionService() = 0;
  virtual IMissionManager& MissionManager() = 0;
  /// After the base's listeners, before the content.
  virtual void OnAddListeners(TView& /*view*/) {}
  /// Listeners bound to the shown mission, which end with it.
  virtual void OnAddMissionListeners(const MissionPtr& /*mission*/) {}
  virtual void BeforeSetContent() {}
  virtual void AfterSetContent(const MissionPtr& /*mission*/) {}
  virtual void SetCollectedState() { this->Model->CurrentMissionState.SetAndForceNotify(MissionState::Collected); }
  /// The mission was collected elsewhere than here.
  virtual void OnCollected() {
    SetCollectedState();
    this->Close();
  }
  virtual void OnCollectButtonClickEvent() {
    this->Model->CurrentMissionState = MissionState::Waiting;
    MissionService().CollectReward(this->Model->CachedMissionData);
  }
  virtual void OnMissionButtonClickEvent() {
    _signalSender->Send(MissionClickSignal{.MissionData = this->Model->CachedMissionData});
  }
  virtual void OnProgressUpdatedEvent() {
    const auto& mission = this->Model->CachedMissionData;
    this->Model->CurrentMissionState =
        mission && *mission->IsCompleted() ? MissionState::Completed : MissionState::InProcess;
  }

  void OnApplyView(TView& view) override {
    view.CollectButtonClickEvent.Subscribe(_listening, [this] { OnCollectButtonClickEvent(); });
    view.DeleteMissionButtonClickEvent.Subscribe(_listening, [this] { OnDeleteMissionButtonClickEvent(); });
    view.MissionButtonClickEvent.Subscribe(_listening, [this] { OnMissionButtonClickEvent(); });
    view.ProgressUpdatedEvent.Subscribe(_listening, [this] { OnProgressUpdatedEvent(); });
    _signalSubscriber->Subscribe(_listening, [this](const MissionGivenUpSignal& signal) { OnMissionGivenUp(signal); });
    _signalSubscriber->Subscribe(_listening,
                                 [this](const MissionRewardClaimedSignal& signal) { OnMissionRewardClaimed(signal); });
    OnAddListeners(view);
    this->Model->RewardSettings = _rewardSettings.Get();
    // A row is found by its mission.
    view.GetNode().SetName(fmt::format("mission_{}", MissionIdentifier()));
    SetContent();
    OnOpenEvent.Raise(*this);
  }

  void OnCloseView(TView& /*view*/) override {
    MissionManager().CloseGiveUpPopUp();
    OnCloseEvent.Raise(*this);
    _listening.Renew();
    MissionSubscriptions.Renew();
  }

  void RefreshMissionState() {
    const MissionPtr& mission = this->Model->CachedMissionData;
    if (!mission) return;
    if (!*mission->IsCompleted()) {
      this->Model->CurrentMissionState.SetAndForceNotify(MissionState::InProcess);
    } else if (*mission->IsCollected()) {
      SetCollectedState();
    } else {
      this->Model->CurrentMissionState.SetAndForceNotify(MissionState::Completed);
    }
  }

  Inject<::CV::Framework::Core::ISignalSender> _signalSender;
  /// Ends when the row closes.
  Scope _listening{this};
  /// Ends when the row shows another mission, or closes.
  Scope MissionSubscriptions{this};

 private:
  void SetContent() {
    const MissionPtr mission = this->Model->CachedMissionData;
    if (!mission) return;
    BeforeSetContent();
    MissionSubscriptions.Renew();
    mission->IsCollected().Changed().Subscribe(MissionSubscriptions, [this](bool collected) {
      if (collected) OnCollected();
    });
    OnAddMissionListeners(mission);
    TModel& model = *this->Model;
    model.MissionImage.SetAndForceNotify(_typesSettings->GetMissionImage(mission->IconAssetName()));
    model.MissionDescription.SetAndForceNotify(mission->DescriptionKey());
    model.EndOfLifeTimestamp.SetAndForceNotify(*mission->EndOfLifeTimestamp());
    model.SetMissionRewards(mission->RewardList());
    model.CurrentMissionState.SetAndForceNotify(MissionState::Start);
    RefreshMissionState();
    model.MissionProgress.SetAndForceNotify(*mission->Progress());
    AfterSetContent(mission);
  }

  void OnDeleteMissionButtonClickEvent() {
    this->Model->CurrentMissionState = MissionState::Waiting;
    const auto window =
        MissionManager().OpenGiveUpPopUp(std::make_shared<GiveUpPopupParameters>(this->Model->CachedMissionData));
    _giveUpPopUp = std::dynamic_pointer_cast<IGiveUpPopupController>(window);
    if (!window) return RefreshMissionState();
    window->OnCloseEvent.Subscribe(_listening, [this] {
      const bool givenUp = _giveUpPopUp && _giveUpPopUp->HasGivenUpMission();
      _giveUpPopUp = nullptr;
      if (!givenUp && *this->Model->CurrentMissionState == MissionState::Waiting)
        this->Model->CurrentMissionState = MissionState::InProcess;
    });
  }

  void OnMissionGivenUp(const MissionGivenUpSignal& signal) {
    if (signal.MissionIdentifier != MissionIdentifier() || signal.StatusCode == MissionGiveUpResult::Success) return;
    this->Model->CurrentMissionState = MissionState::InProcess;
  }

  void OnMissionRewardClaimed(const MissionRewardClaimedSignal& signal) {
    if (!signal.MissionData || signal.MissionData->Identifier() != MissionIdentifier()) return;
    if (signal.IsNeedToDelete) return this->Close();
    SetCollectedState();
  }

  Inject<::CV::Framework::Core::ISignalSubscriber> _signalSubscriber;
  Inject<MissionsTypesSettings> _typesSettings;
  Inject<MissionsRewardSettings> _rewardSettings;
  std::shared_ptr<IGiveUpPopupController> _giveUpPopUp;
};

/// One reward of a stock row: its picture from the reward table, and its amount. Hidden for a reward that the table
/// does not know.
class MissionReward : public Platform::Component {
 public:
  void SetConfig(const MissionsRewardSettings* settings) { _rewardSettings = settings; }
  void SetReward(const MissionRewardPtr& reward);

 private:
  static std::string GetAmountTemplate() { return "x{0}"; }

  Platform::Wired<Platform::Image> _rewardImage{this, "rewardImage"};
  Platform::Wired<Platform::Label> _rewardAmountTextField{this, "rewardAmountTextField"};
  const MissionsRewardSettings* _rewardSettings = nullptr;
};

}  // namespace CV::Framework::Missions::Core::UI
