#pragma once

// What every list of missions shares, the game's and the stock daily one: the order of the missions, the model, view
// and controller of a row, and the slot that shows one reward.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/config/localization/LocalizedText.h"
#include "framework/core/mvc/Controller.h"
#include "framework/core/mvc/Model.h"
#include "framework/core/mvc/View.h"
#include "framework/core/signals/SignalBus.h"
#include "missions/service/MissionService.h"
#include "missions/service/MissionSignals.h"
#include "missions/service/domain/MissionData.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Event.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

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

  void SetParameters(const std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters>& parameters) override;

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

/// The look of a row, the game's and the stock one. It follows its model's state, picture, description, progress, end
/// of life, place and rewards, each from the first change after binding, and whether the mission can be re-rolled from
/// its current value on. Its buttons raise the controller's events, and each opening animates the progress from what
/// the player saw last. `TModel` is a MissionListItemModel.
template <class TModel>
class MissionListItemView : public ::CV::Framework::Core::MVC::View<TModel> {
 public:
  Event<> CollectButtonClickEvent;
  Event<> DeleteMissionButtonClickEvent;
  Event<> MissionButtonClickEvent;
  Event<> ProgressUpdatedEvent;

 protected:
  /// {0} is the progress, {1} the objective.
  virtual const char* ProgressTemplate() const { return "{0} out of {1}"; }
  virtual Platform::Seconds UpdateProgressDuration() const { return std::chrono::seconds(2); }

  virtual void OnStateChanged(MissionState state) = 0;
  virtual void OnEndOfLifeTimestampUpdated(std::int32_t endOfLife) = 0;
  virtual void OnMissionRewardsUpdated(const std::vector<MissionRewardPtr>& rewards) = 0;
  /// While the mission is in process, shows the re-roll button as long as the mission can be re-rolled.
  virtual void OnDeleteAvailableUpdated(bool available) {
    if (*this->Model->CurrentMissionState == MissionState::InProcess && _deleteMissionButton)
      _deleteMissionButton->GetNode().SetActive(available);
  }
  /// The description's arguments: "amount" is the objective.
  virtual Localization::Core::TextArguments GetKeyValuePairListForDescription() const {
    return {{"amount", std::to_string(Objective())}};
  }
  virtual void OnCollectButtonClick() { CollectButtonClickEvent.Raise(); }
  /// After the collect, mission and re-roll buttons have been enabled or disabled.
  virtual void OnSetEnableButtons(bool /*enabled*/) {}

  void OnStartEvent() override {
    _collectButton->Clicked.Subscribe(this, [this] { OnCollectButtonClick(); });
    if (_deleteMissionButton)
      _deleteMissionButton->Clicked.Subscribe(this, [this] { DeleteMissionButtonClickEvent.Raise(); });
    _missionButton->Clicked.Subscribe(this, [this] { MissionButtonClickEvent.Raise(); });
  }

  void OnDestroyEvent() override {
    _listening.End();
    _updateProgressTween.End();
  }

  void OnApplyModel(TModel& model) override {
    _listening.Renew();
    model.CurrentMissionState.Changed().Subscribe(_listening, [this](MissionState state) { OnStateChanged(state); });
    model.MissionImage.Changed().Subscribe(
        _listening, [this](const Platform::Sprite& sprite) { _missionImage->SetSprite(sprite); });
    model.MissionDescription.Changed().Subscribe(_listening,
                                                 [this](const std::string&) { OnMissionDescriptionUpdated(); });
    model.MissionProgress.Changed().Subscribe(_listening,
                                              [this](std::int64_t progress) { OnProgressChanged(progress); });
    model.EndOfLifeTimestamp.Changed().Subscribe(_listening,
                                                 [this](std::int32_t end) { OnEndOfLifeTimestampUpdated(end); });
    model.HierarchyIndex.Changed().Subscribe(_listening, [this](int index) { this->GetNode().SetSiblingIndex(index); });
    model.OnMissionRewardsUpdateEvent.Subscribe(_listening,
                                                [this](const auto& rewards) { OnMissionRewardsUpdated(rewards); });
    if (model.CachedMissionData) {
      model.CachedMissionData->DeleteAvailable().Subscribe(
          _listening, [this](bool available) { OnDeleteAvailableUpdated(available); });
    }
    SetProgress(static_cast<float>(model.PreviousProgress()));
  }

  /// The collect and mission buttons take the value, the re-roll button the value and whether it can be used.
  void SetButtonsEnabled(bool enabled) {
    _collectButton->SetInteractable(enabled);
    _missionButton->SetInteractable(enabled);
    if (_deleteMissionButton) _deleteMissionButton->SetInteractable(enabled && this->Model->IsDeleteMissionAvailable());
    OnSetEnableButtons(enabled);
  }

  /// Tweens the bar and its text from one progress to another.
  void UpdateProgress(std::int64_t from, std::int64_t to, Platform::Action done) {
    _updateProgressTween.Renew();
    Platform::Tween(
        _updateProgressTween, UpdateProgressDuration(),
        {this, [this, from,
                to](float share) { SetProgress(std::lerp(static_cast<float>(from), static_cast<float>(to), share)); }})
        .OnComplete(std::move(done));
  }

  void SetProgress(float progress) {
    const std::int32_t objective = Objective();
    _progressSlider->SetValue(objective > 0 ? progress / static_cast<float>(objective) : 1);
    _progressTextField->SetText(
        fmt::format(fmt::runtime(ProgressTemplate()), static_cast<std::int64_t>(std::floor(progress)), objective));
  }

  std::int32_t Objective() const {
    const MissionPtr& mission = this->Model->CachedMissionData;
    return mission ? mission->Objective() : 0;
  }

  Platform::Wired<Platform::Button> _collectButton{this, "collectButton"};
  Platform::Wired<Platform::Button> _deleteMissionButton{this, "deleteMissionButton", nullptr};
  Platform::Wired<Platform::Button> _missionButton{this, "missionButton"};
  Platform::Wired<Platform::Image> _missionImage{this, "missionImage"};
  Platform::Wired<Localization::Core::LocalizedText> _descriptionLocalizedText{this, "descriptionLocalizedText"};
  Platform::Wired<Platform::Slider> _progressSlider{this, "progressSlider"};
  Platform::Wired<Platform::Label> _progressTextField{this, "progressTextField"};
  /// Ends when the row is given another model, or is destroyed.
  Scope _listening{this};

 private:
  // While the mission is in process or completed, animates a progress that the player has not seen yet.
  void OnProgressChanged(std::int64_t progress) {
    const MissionState state = *this->Model->CurrentMissionState;
    if (state != MissionState::InProcess && state != MissionState::Completed) return;
    const std::int64_t previous = this->Model->PreviousProgress();
    if (previous == progress) return;
    UpdateProgress(previous, progress, {this, [this] { ProgressUpdatedEvent.Raise(); }});
    this->Model->SetPreviousProgress();
  }

  void OnMissionDescriptionUpdated() {
    _descriptionLocalizedText->UpdateValue(*this->Model->MissionDescription, GetKeyValuePairListForDescription());
  }

  Scope _updateProgressTween{this};
};

/// The behaviour of a row, the game's and the stock one: its state, its buttons, and the server's answers for its
/// mission. `TView` raises the four button and progress events; `TModel` is a MissionListItemModel.
template <class TView, class TModel>
class MissionListItemController : public ::CV::Framework::Core::MVC::Controller<TView, TModel>,
                                  public virtual IMissionListItemController {
  using Base = ::CV::Framework::Core::MVC::Controller<TView, TModel>;

 public:
  std::int64_t MissionIdentifier() const override { return this->Model->MissionIdentifier(); }
  /// Moves the row there even when the index is the one it had last: the rows around it may have come or gone since.
  void SetHierarchyIndex(int index) override { this->Model->HierarchyIndex.SetAndForceNotify(index); }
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

  Inject<::CV::Framework::Core::Signals::ISignalSender> _signalSender;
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

  Inject<::CV::Framework::Core::Signals::ISignalSubscriber> _signalSubscriber;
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
