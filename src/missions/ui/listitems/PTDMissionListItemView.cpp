/*
 * Turns the model's state into visible buttons, animator triggers and texts, and animates the
 * row's height as it appears and closes. The base row calls the hooks; OnStateChanged hands each
 * state to a ShowMission method that sets the buttons for it. The give-away row runs the same code
 * first and then decides about its own button. Its click shows the expected progress at once,
 * before the controller hears of the click, and a flag keeps the button disabled until that
 * progress has been shown.
 */
#include "missions/ui/listitems/PTDMissionListItemView.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "missions/daily/MissionConstants.h"
#include "missions/ui/listitems/MissionTimerComponent.h"
#include "platform/core/ScheduledCall.h"
#include "platform/tasks/Waits.h"
#include "ui/bag/IInventoryService.h"

using CV::Framework::Missions::Core::UI::MissionTimerComponent;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;

namespace Plumtide::Scenes::Generic::Missions::MissionItems {
namespace {

using Services::Missions::PTDMissionData;

constexpr int ReRollLevel = 2;
constexpr Seconds SpeechBubbleDelay = 3s;
constexpr Seconds CloseDelay = 500ms;

}  // namespace

std::shared_ptr<PTDMissionData> PTDMissionListItemModel::Mission() const {
  return std::dynamic_pointer_cast<PTDMissionData>(CachedMissionData);
}

bool PTDMissionListItemModel::IsDeleteMissionAvailable() const {
  // The level has to be above the limit, not at it: level 2 is refused, level 3 passes if the base
  // model agrees.
  return MissionListItemModel::IsDeleteMissionAvailable() && UserLevel > ReRollLevel;
}

void PTDMissionListItemView::OnStartEvent() {
  MissionListItemView::OnStartEvent();

  // The row grows into its place.
  Node& scaled = *_scaled;
  // The full scale has to be read before the next line sets it to 0, or both tweens would multiply
  // by 0.
  _fullScale = scaled.Scale().Y;
  scaled.SetScale({scaled.Scale().X, 0});
  Tween(_scaleTween, ScaleTime,
        {this,
         [this](float share) {
           // Only the height changes. With a full scale of 0.8, a share of 0.5 gives 0.4.
           _scaled->SetScale({_scaled->Scale().X, share * _fullScale});
           ChangedScaleEvent.Raise();
         }})
      .OnComplete({this, [this] { SetVisibleFlag(true); }});
}

void PTDMissionListItemView::OnDestroyEvent() {
  MissionListItemView::OnDestroyEvent();
  // Ends the pending bubble and tween, whose callbacks would otherwise use a row that is being
  // destroyed.
  _speechBubbleWait.End();
  _scaleTween.End();
}

void PTDMissionListItemView::PlayClose(Action closed) {
  SetVisibleFlag(false);
  // Drops a growth still under way, which would otherwise work against the shrinking and set the
  // visible flag again.
  _scaleTween.Renew();
  // The animator gets 500 ms to hide the content, then the row shrinks for 150 ms, so closed runs
  // after about 650 ms.
  After(CloseDelay, {_scaleTween, [this, closed] {
                       Tween(_scaleTween, ScaleTime,
                             {this,
                              [this](float share) {
                                _scaled->SetScale({_scaled->Scale().X, (1 - share) * _fullScale});
                                ChangedScaleEvent.Raise();
                              }})
                           .OnComplete(closed);
                     }});
}

void PTDMissionListItemView::OnApplyModel(PTDMissionListItemModel& model) {
  MissionListItemView::OnApplyModel(model);
  if (Objective() == 0) SetProgress(0);
}

void PTDMissionListItemView::OnCollectButtonClick() {
  // The loading sign stays on the button until the completed or the collected state takes it off.
  SetLoading(true);
  MissionListItemView::OnCollectButtonClick();
}

void PTDMissionListItemView::OnEndOfLifeTimestampUpdated(std::int32_t endOfLife) {
  // A row can hold several countdowns, or none; each one restarts with the new end.
  for (const auto& timer : GetNode().GetComponentsInChildren<MissionTimerComponent>()) timer->InitTimer(endOfLife);
}

void PTDMissionListItemView::OnDeleteAvailableUpdated(bool /*available*/) {
  // The argument is ignored and the model asked instead, since its answer includes the player's
  // level.
  if (_deleteMissionButton) _deleteMissionButton->SetInteractable(Model->IsDeleteMissionAvailable());
}

void PTDMissionListItemView::OnStateChanged(MissionState state) {
  switch (state) {
    case MissionState::Start:
      return ShowMissionStartState();
    case MissionState::None:
    case MissionState::InProcess:
      return ShowMissionInProcessState();
    case MissionState::Completed:
      return ShowMissionCompletedState();
    case MissionState::Collected:
      return ShowMissionCollectedState();
    case MissionState::Waiting:
      // Waiting leaves the buttons visible as they were and only disables them, so the row keeps
      // its look during a request.
      return SetButtonsEnabled(false);
  }
}

void PTDMissionListItemView::ShowMissionStartState() {
  _collectButton->GetNode().SetActive(false);
  _missionButton->GetNode().SetActive(false);
  ShowDeleteButton(true);
  if (_deleteMissionButton) _deleteMissionButton->SetInteractable(false);
  SetButtonsEnabled(true);
}

void PTDMissionListItemView::ShowMissionInProcessState() {
  _collectButton->GetNode().SetActive(false);
  _missionButton->GetNode().SetActive(true);
  ShowDeleteButton(true);
  SetButtonsEnabled(true);
  _itemAnimator->SetTrigger("idle");
}

void PTDMissionListItemView::ShowMissionCompletedState() {
  _collectButton->GetNode().SetActive(true);
  _missionButton->GetNode().SetActive(false);
  ShowDeleteButton(false);
  SetButtonsEnabled(true);
  SetLoading(false);
  _itemAnimator->SetTrigger("completed");
  // A completion that the player has not seen yet is told by the giver.
  const auto& mission = Model->CachedMissionData;
  // With an objective of 5, a previous progress of 3 brings the bubble, while 5 means that the
  // completion was shown before.
  if (mission && Model->PreviousProgress() < mission->Objective()) ShowSpeechBubbleLater();
}

void PTDMissionListItemView::ShowSpeechBubbleLater() {
  // Replaces a wait that is still pending, so repeated calls end in one bubble, timed from the
  // last call.
  _speechBubbleWait.Renew();
  After(SpeechBubbleDelay, {_speechBubbleWait, [this] {
                              // Checked when the delay ends, not when it starts: the giver may
                              // arrive during those 3 s, and the player may collect.
                              if (NpcItem && *Model->CurrentMissionState == MissionState::Completed)
                                NpcItem->ActivateSpeechBubble();
                            }});
}

void PTDMissionListItemView::ShowMissionCollectedState() {
  _collectButton->GetNode().SetActive(false);
  _missionButton->GetNode().SetActive(false);
  ShowDeleteButton(false);
  SetButtonsEnabled(false);
  SetLoading(false);
  _itemAnimator->SetTrigger("collect");
}

void PTDMissionListItemView::ShowDeleteButton(bool shown) {
  if (!_deleteMissionButton) {
    // A row without a delete button is an error only when the button should be shown; hiding it
    // needs nothing.
    if (shown) CVLog::LogError(MissionsUI::LogType::MissionsCoreUI, "Delete Mission button is not defined");
    return;
  }
  _deleteMissionButton->GetNode().SetActive(shown);
}

CV::Framework::Localization::Core::TextArguments PTDMissionListItemView::GetKeyValuePairListForDescription() const {
  CV::Framework::Localization::Core::TextArguments arguments = MissionListItemView::GetKeyValuePairListForDescription();
  // Each argument is added only when its data is there, so a mission without an item or currency
  // passes just the base's arguments.
  if (Model->ClubItemData) {
    arguments.push_back({"itemName", (*Label::Localizer())(Model->ClubItemData->DisplayNameLocalizationKey)});
  }
  if (Model->CurrencyType != CurrencyType::None) {
    arguments.push_back(
        {"currencyName", (*Label::Localizer())(Services::Inventory::InventoryServiceExtension::GetLocaKeyForCurrency(
                             Model->CurrencyType))});
  }
  return arguments;
}

void PTDMissionListItemView::OnMissionRewardsUpdated(const std::vector<Core::MissionRewardPtr>& rewards) {
  const auto& slots = *_rewardList;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetConfig(Model->RewardSettings);
    // Slots beyond the rewards get null, which clears what an earlier mission left: with three
    // slots and two rewards, the third gets null. Rewards beyond the slots are not shown.
    slots[i]->SetReward(i < rewards.size() ? rewards[i] : nullptr);
  }
}

Ref<Node> PTDMissionListItemView::ImageTransformFor(const Core::MissionRewardPtr& reward) const {
  for (const auto& slot : *_rewardList) {
    // Compares the pointers, not the contents, so the caller has to pass a reward from the
    // mission's own list.
    if (slot->CurrentMissionRewardData == reward) return slot->ImageTransform();
  }
  return nullptr;
}

// A give-away shows the currency that it asks for in place of a picture.
void PTDMissionListItemView::SetMissionIcon() {
  const bool giveAway =
      Model->CachedMissionData && Model->CachedMissionData->Type() == MissionConstants::ConsumableGiveAwayMissionType;
  _missionIconParent->SetActive(!giveAway);
  _currencyComponentView->GetNode().SetActive(giveAway);
  // The amount is 0 because only the kind of currency matters here, not how much the player has.
  if (giveAway) _currencyComponentView->ApplyModel(CurrencyData{Model->CurrencyType, 0});
}

void PTDMissionListItemView::SetLoading(bool loading) {
  _collectButtonText->SetActive(!loading);
  _collectLoadingObject->SetActive(loading);
}

// The give-away's row.

void GiveAwayMissionListItemView::OnStartEvent() {
  PTDMissionListItemView::OnStartEvent();
  _giveAwayButton->Clicked.Subscribe(this, [this] { OnGiveAwayClicked(); });
}

void GiveAwayMissionListItemView::OnApplyModel(PTDMissionListItemModel& model) {
  PTDMissionListItemView::OnApplyModel(model);
  // The amount can change while the row is open, for example when the player gets more of the
  // currency, and the choice of button has to follow.
  model.CurrentCurrencyCount.Changed().Subscribe(_listening, [this](std::int64_t) { RefreshGiveAway(); });
}

void GiveAwayMissionListItemView::OnStateChanged(MissionState state) {
  // The base goes first, as it shows the mission button while in process; RefreshGiveAway may then
  // swap it for the give-away button.
  PTDMissionListItemView::OnStateChanged(state);
  switch (state) {
    case MissionState::None:
    case MissionState::InProcess:
      return RefreshGiveAway();
    case MissionState::Start:
    case MissionState::Completed:
    case MissionState::Collected:
      return _giveAwayButton->GetNode().SetActive(false);
    case MissionState::Waiting:
      return;
  }
}

void GiveAwayMissionListItemView::OnSetEnableButtons(bool enabled) {
  // A state change during the prediction may enable the buttons; the flag keeps this one disabled
  // so that a give-away isn't sent twice.
  _giveAwayButton->SetInteractable(enabled && !_isPredicting);
}

// While in process, the row shows its button as long as the player has some of the currency, else the way to get
// more.
void GiveAwayMissionListItemView::RefreshGiveAway() {
  // In other states the buttons belong to OnStateChanged, so a change of the amount must not bring
  // them back, for instance while Waiting.
  if (*Model->CurrentMissionState != MissionState::InProcess) return;
  const bool has = *Model->CurrentCurrencyCount > 0;
  _giveAwayButton->GetNode().SetActive(has);
  _missionButton->GetNode().SetActive(!has);
}

void GiveAwayMissionListItemView::OnGiveAwayClicked() {
  const auto& mission = Model->CachedMissionData;
  if (!mission) return;
  // Assumes that everything held is given, up to the objective: with objective 10 and progress 4,
  // holding 3 predicts 7, and holding 9 predicts 10 rather than 13.
  _predictedProgress = static_cast<std::int32_t>(
      std::min<std::int64_t>(mission->Objective(), *Model->CurrentCurrencyCount + *mission->Progress()));
  _isPredicting = true;
  _giveAwayButton->SetInteractable(false);
  // The animation starts from the previous progress, so that has to be read before
  // SetPreviousProgress below changes it.
  UpdateProgress(Model->PreviousProgress(), _predictedProgress,
                 {this, [this] {
                    _isPredicting = false;
                    _giveAwayButton->SetInteractable(true);
                    // Shows the completed look straight away without touching the state in the
                    // model, which still has to follow by itself. The mission is checked again, as
                    // it may have gone during the animation.
                    if (Model->CachedMissionData && _predictedProgress >= Model->CachedMissionData->Objective())
                      OnStateChanged(MissionState::Completed);
                  }});
  Model->SetPreviousProgress();
  // Raised last, because the controller answers by setting the state to Waiting and sending the
  // give-away; the prediction has to be worked out from the amounts before that.
  GiveAwayButtonClickEvent.Raise();
}

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
