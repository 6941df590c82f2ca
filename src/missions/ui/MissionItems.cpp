/*
 * Draws and drives the game's mission rows: countdown, rewards, giver's portrait, buttons,
 * progress, and the opening and closing animations. The controller subscribes to the mission, the
 * player's level, the connection and, for give-aways, the currency, and writes what it hears into
 * the model, from which the view redraws. Clicks go the other way, as view events that the
 * controller turns into state changes and signals. BeforeSetContent fills in the item and currency
 * that the give-away subscription and the description depend on. The portrait arrives
 * asynchronously, so code that uses it first checks that it is there.
 */
#include "missions/ui/MissionItems.h"

#include <cmath>

#include <fmt/format.h>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/npc/INpcFactory.h"
#include "engine/audio/GenericAudioSignals.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/time/Epoch.h"
#include "missions/daily/DailyMissions.h"
#include "missions/daily/MissionConstants.h"
#include "missions/daily/MissionToastSignals.h"
#include "missions/ui/MissionAudioSignals.h"
#include "platform/core/Timer.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Dates.h"
#include "social/friends/IFriendAvatarComponentView.h"
#include "social/friends/IFriendServiceModel.h"
#include "ui/inventory/IInventoryService.h"

using CV::Framework::Missions::Core::UI::MissionTimerComponent;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace CV::Framework::Missions::Core::UI {
namespace {

std::string TimerPattern(Seconds left) { return DefaultTimeFormatter().Format(left); }

}  // namespace

// Tests from the longest time down, so the first match wins. Three hours gives hours and minutes;
// exactly five minutes still shows seconds, since only more than five drops them. A backslash
// makes the next character literal, which is how the unit letters and spaces get into the output.
std::string DefaultTimeFormatter::Format(Seconds remaining) const {
  if (remaining >= 24h) return R"(d\d\ h\h\ m\m)";
  if (remaining >= 1h) return R"(h\h\ m\m)";
  if (remaining > 5min) return R"(m\m)";
  if (remaining >= 1min) return R"(m\m\ s\s)";
  return R"(s\s)";
}

// Returns both objects to their pools, the text first because it was initialised with the timer.
// The exchange empties each field before Put runs, so a second Stop does nothing and neither
// object is returned twice.
void MissionTimerComponent::Stop() {
  if (_timerText) _timerTextPool->Put(std::exchange(_timerText, nullptr));
  if (_timer) _timerPool->Put(std::exchange(_timer, nullptr));
}

void MissionTimerComponent::InitTimer(std::int32_t endTime) {
  Stop();
  _timerEndTime = endTime;
  // Zero or a negative end time means no countdown; the stop above has already taken the old one
  // away.
  if (endTime < 1) return;
  _timer = _timerPool->Get();
  // When the time runs out the timer calls Stop, which puts it back in the pool. It runs even
  // where the row has no label for it.
  _timer->StartTimer(endTime, {this, [this] { Stop(); }});
  if (!_missionUpdateTimerText) return;
  _timerText = _timerTextPool->Get();
  _timerText->SetCustomTimerTemplate(&TimerPattern);
  _timerText->Init(*_timer, _missionUpdateTimerText.Get());
}

}  // namespace CV::Framework::Missions::Core::UI

namespace Plumtide::Scenes::Generic::Missions::MissionItems {
namespace {

using Services::Missions::PTDMissionData;
using MVCParameters = std::shared_ptr<CV::Framework::Core::MVC::Parameters::IParameters>;

// Compared with greater-than, so re-rolls start at level 3.
constexpr int ReRollLevel = 2;
constexpr Seconds SpeechBubbleDelay = 3s;
constexpr Seconds CloseDelay = 500ms;

// Works from the right in steps of three, so an insertion does not shift the positions still to
// come: 1234567 gets a space at 4, then at 1, and becomes 1 234 567. For negative amounts the
// limit is 1, so -123456 becomes -123 456 with no space after the sign.
std::string ThousandsBySpace(std::int64_t amount) {
  std::string digits = std::to_string(amount);
  for (int at = static_cast<int>(digits.size()) - 3; at > (amount < 0 ? 1 : 0); at -= 3) digits.insert(at, " ");
  return digits;
}

}  // namespace

Seconds MissionNpcItem::AnimateFriendshipLevel(Ref<Node> origin) {
  if (!Model || !Model->Friendship) return 0s;
  return _friendAvatarComponentView->AnimateFriendshipLevel(Model->Friendship->Experience, WindowLayer::PopUp, origin);
}

void MissionNpcItem::UpdateExperience() {
  if (Model && Model->Friendship) _friendAvatarComponentView->SetToExperience(Model->Friendship->Experience);
}

void MissionNpcItem::ActivateSpeechBubble() { _speechBubbleObject->SetActive(true); }

// Needs a non-null NPC, which ShowGiver checks before applying it. The bubble starts hidden and
// waits for ActivateSpeechBubble.
void MissionNpcItem::OnModelApplied(const Services::Friends::Domain::NpcFriendPtr& npc) {
  _friendAvatarComponentView->ApplyModel(npc);
  _speechBubbleText->SetColor(npc->Color);
  _speechBubbleObject->SetActive(false);
}

void PTDMissionReward::SetReward(Core::MissionRewardPtr reward) {
  CurrentMissionRewardData = reward;
  // An empty slot is hidden whole. Its stored reward is null by now, so ImageTransformFor no
  // longer finds the old reward there.
  GetNode().SetActive(reward != nullptr);
  if (!reward) return;
  _rewardAmountTextField->SetText(fmt::format("x{0}", reward->Amount()));
  // The settings table has priority: a currency listed there shows its own sprite, and any other
  // falls to the currency view. Exactly one of the two nodes is made active, which ImageTransform
  // relies on to pick the right one.
  const auto* entry = _rewardSettings != nullptr ? _rewardSettings->Find(reward->Currency()) : nullptr;
  _rewardImage->GetNode().SetActive(entry != nullptr);
  _rewardCurrencyView->GetNode().SetActive(entry == nullptr);
  if (entry != nullptr) {
    _rewardImage->SetSprite(Sprite::Load(entry->Sprite));
    _rewardAmountTextField->SetText(ThousandsBySpace(reward->Amount()));
    return;
  }
  // The scene's inventory knows every currency and component.
  const auto inventory = Engine::Core::DynamicInjection::TryResolve<IInventoryService>();
  const CurrencyType currency = inventory ? inventory->GetCurrencyType(reward->Currency()) : CurrencyType::None;
  _rewardCurrencyView->ApplyModel(CurrencyData{currency, static_cast<int>(reward->Amount())});
  _rewardAmountTextField->SetText(ThousandsBySpace(reward->Amount()));
}

Ref<Node> PTDMissionReward::ImageTransform() const {
  if (_rewardImage->GetNode().IsActiveSelf()) return &_rewardImage->GetNode();
  return &_rewardCurrencyView->GetNode();
}

std::shared_ptr<PTDMissionData> PTDMissionListItemModel::Mission() const {
  return std::dynamic_pointer_cast<PTDMissionData>(CachedMissionData);
}

bool PTDMissionListItemModel::IsDeleteMissionAvailable() const {
  // Both the shared rule and the level must allow it. The controller's level subscription keeps
  // UserLevel current.
  return MissionListItemModel::IsDeleteMissionAvailable() && UserLevel > ReRollLevel;
}

void PTDMissionListItemView::OnStartEvent() {
  MissionListItemView::OnStartEvent();
  if (_giveAwayButton) _giveAwayButton->Clicked.Subscribe(this, [this] { OnGiveAwayClicked(); });

  // The row grows into its place.
  Node& scaled = *_scaled;
  // The full height must be read before the scale is set to zero, as both animations multiply by
  // it: at a share of 0.25 and a full scale of 0.8 the row stands at 0.2.
  _fullScale = scaled.Scale().Y;
  scaled.SetScale({scaled.Scale().X, 0});
  Tween(_scaleTween, ScaleTime,
        {this,
         [this](float share) {
           _scaled->SetScale({_scaled->Scale().X, share * _fullScale});
           // Raised at each step; the controller passes it on as ChangedScale, so a listener can
           // follow the row's changing height.
           ChangedScaleEvent.Raise();
         }})
      .OnComplete({this, [this] { SetVisibleFlag(true); }});
}

void PTDMissionListItemView::OnDestroyEvent() {
  MissionListItemView::OnDestroyEvent();
  _speechBubbleWait.End();
  _scaleTween.End();
}

void PTDMissionListItemView::PlayClose(Action closed) {
  SetVisibleFlag(false);
  // Drops an opening animation that may still be running, so that two tweens do not write the same
  // scale.
  _scaleTween.Renew();
  // Waits half a second before shrinking. `closed` runs only at the end of the tween, so closing
  // takes CloseDelay plus ScaleTime.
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
  model.CurrentCurrencyCount.Changed().Subscribe(_listening, [this](std::int64_t) { RefreshGiveAway(); });
  if (Objective() == 0) SetProgress(0);
}

void PTDMissionListItemView::OnCollectButtonClick() {
  SetLoading(true);
  MissionListItemView::OnCollectButtonClick();
}

void PTDMissionListItemView::OnEndOfLifeTimestampUpdated(std::int32_t endOfLife) {
  for (const auto& timer : GetNode().GetComponentsInChildren<MissionTimerComponent>()) timer->InitTimer(endOfLife);
}

void PTDMissionListItemView::OnDeleteAvailableUpdated(bool /*available*/) {
  // The argument is ignored in favour of the model's own answer, which adds the level condition.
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
      return SetButtonsEnabled(false);
  }
}

void PTDMissionListItemView::ShowMissionStartState() {
  _collectButton->GetNode().SetActive(false);
  _missionButton->GetNode().SetActive(false);
  if (_giveAwayButton) _giveAwayButton->GetNode().SetActive(false);
  ShowDeleteButton(true);
  if (_deleteMissionButton) _deleteMissionButton->SetInteractable(false);
  SetButtonsEnabled(true);
}

void PTDMissionListItemView::ShowMissionInProcessState() {
  _collectButton->GetNode().SetActive(false);
  _missionButton->GetNode().SetActive(true);
  ShowDeleteButton(true);
  SetButtonsEnabled(true);
  // Comes after the mission button is shown, because for a give-away it may swap that button for
  // the give-away one.
  RefreshGiveAway();
  _itemAnimator->SetTrigger("idle");
}

void PTDMissionListItemView::ShowMissionCompletedState() {
  _collectButton->GetNode().SetActive(true);
  _missionButton->GetNode().SetActive(false);
  if (_giveAwayButton) _giveAwayButton->GetNode().SetActive(false);
  ShowDeleteButton(false);
  SetButtonsEnabled(true);
  SetLoading(false);
  _itemAnimator->SetTrigger("completed");
  // A completion that the player has not seen yet is told by the giver.
  const auto& mission = Model->CachedMissionData;
  // The previous progress tells what the player last saw: with an objective of 10 and a previous
  // progress of 7 the bubble is due, with 10 it is not.
  if (mission && Model->PreviousProgress() < mission->Objective()) ShowSpeechBubbleLater();
}

void PTDMissionListItemView::ShowSpeechBubbleLater() {
  _speechBubbleWait.Renew();
  After(SpeechBubbleDelay, {_speechBubbleWait, [this] {
                              // Checked again because within the three seconds the reward may have
                              // been collected, and the portrait may not have loaded.
                              if (NpcItem && *Model->CurrentMissionState == MissionState::Completed)
                                NpcItem->ActivateSpeechBubble();
                            }});
}

void PTDMissionListItemView::ShowMissionCollectedState() {
  _collectButton->GetNode().SetActive(false);
  _missionButton->GetNode().SetActive(false);
  if (_giveAwayButton) _giveAwayButton->GetNode().SetActive(false);
  ShowDeleteButton(false);
  SetButtonsEnabled(false);
  SetLoading(false);
  _itemAnimator->SetTrigger("collect");
}

void PTDMissionListItemView::OnSetEnableButtons(bool enabled) {
  // Keeps the button locked while the predicted progress is still animating, even if a state
  // change enables the other buttons meanwhile.
  if (_giveAwayButton) _giveAwayButton->SetInteractable(enabled && !_isPredicting);
}

void PTDMissionListItemView::ShowDeleteButton(bool shown) {
  if (!_deleteMissionButton) {
    if (shown) CVLog::LogError(MissionsUI::LogType::MissionsCoreUI, "Delete Mission button is not defined");
    return;
  }
  _deleteMissionButton->GetNode().SetActive(shown);
}

// While in process, a give-away shows its button as long as the player has some of the component.
void PTDMissionListItemView::RefreshGiveAway() {
  if (Kind() != MissionItemKind::GiveAway || !_giveAwayButton) return;
  // The other states place these buttons themselves, so a change of the amount must not bring one
  // back.
  if (*Model->CurrentMissionState != MissionState::InProcess) return;
  const bool has = *Model->CurrentCurrencyCount > 0;
  _giveAwayButton->GetNode().SetActive(has);
  _missionButton->GetNode().SetActive(!has);
}

void PTDMissionListItemView::OnGiveAwayClicked() {
  const auto& mission = Model->CachedMissionData;
  if (!mission) return;
  // Foresees the progress that giving everything held would bring: with an objective of 10,
  // progress 4 and 3 held it is 7; with 9 held the sum of 13 is capped at 10.
  const auto predicted = static_cast<std::int32_t>(
      std::min<std::int64_t>(mission->Objective(), *Model->CurrentCurrencyCount + *mission->Progress()));
  _isPredicting = true;
  _giveAwayButton->SetInteractable(false);
  // Must come before SetPreviousProgress, since the animation starts from the old value.
  UpdateProgress(Model->PreviousProgress(), predicted,
                 {this, [this, predicted] {
                    _isPredicting = false;
                    _giveAwayButton->SetInteractable(true);
                    // The mission is read again, as it may have changed or gone during the
                    // animation.
                    if (Model->CachedMissionData && predicted >= Model->CachedMissionData->Objective())
                      ShowMissionCompletedState();
                  }});
  Model->SetPreviousProgress();
  // Raised last: the controller answers by setting Waiting, which disables the row's buttons, and
  // the prediction is already in place by then.
  GiveAwayButtonClickEvent.Raise();
}

CV::Framework::Localization::Core::TextArguments PTDMissionListItemView::GetKeyValuePairListForDescription() const {
  CV::Framework::Localization::Core::TextArguments arguments = MissionListItemView::GetKeyValuePairListForDescription();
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
    slots[i]->SetReward(i < rewards.size() ? rewards[i] : nullptr);
  }
}

Ref<Node> PTDMissionListItemView::ImageTransformFor(const Core::MissionRewardPtr& reward) const {
  for (const auto& slot : *_rewardList) {
    // Matches by pointer, so the caller must pass a reward object from the list shown in this row,
    // not merely an equal one.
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
  if (giveAway) _currencyComponentView->ApplyModel(CurrencyData{Model->CurrencyType, 0});
}

void PTDMissionListItemView::SetLoading(bool loading) {
  _collectButtonText->SetActive(!loading);
  _collectLoadingObject->SetActive(loading);
}

void PTDMissionListItemController::OnApplyView(PTDMissionListItemView& view) {
  MissionListItemController::OnApplyView(view);
  _signalSender->SendEmpty<Generic::Signals::Audio::ListItemAppeared>();
}

void PTDMissionListItemController::OnAddListeners(PTDMissionListItemView& view) {
  view.GiveAwayButtonClickEvent.Subscribe(_listening, [this] { OnGiveAwayButtonClicked(); });
  view.ChangedScaleEvent.Subscribe(_listening, [this] { ChangedScale.Raise(); });
}

void PTDMissionListItemController::BeforeSetContent() {
  const auto mission = Model->Mission();
  // ComponentId is used first, and SourceKey stands in when it is 0: a ComponentId of 0 with a
  // SourceKey of 57 looks up item 57.
  Model->ClubItemData =
      mission ? InventoryService->GetItemById(mission->ComponentId != 0 ? mission->ComponentId : mission->SourceKey)
              : nullptr;
  // Only missions to obtain an item keep one, so the other kinds add no itemName to their
  // description.
  if (mission && mission->Type() != MissionConstants::ObtainGameItemMissionType) Model->ClubItemData = nullptr;
  Model->CurrencyType = mission ? InventoryService->GetCurrencyType(mission->ComponentId) : CurrencyType::None;
}

void PTDMissionListItemController::OnAddMissionListeners(const Core::MissionPtr& mission) {
  mission->Progress().Changed().Subscribe(MissionSubscriptions,
                                          [this](std::int64_t progress) { Model->MissionProgress = progress; });
  _userModel->Level().Subscribe(MissionSubscriptions, [this](std::int16_t level) { Model->UserLevel = level; });
  ConnectionMonitorService->IsConnectedAndLoggedIn().Subscribe(MissionSubscriptions, [this](bool connected) {
    if (connected) {
      RefreshMissionState();
    } else {
      // Losing the connection puts the row in Waiting, which locks its buttons; on return the
      // state is worked out afresh. The forced notification redraws the row even if it was already
      // waiting.
      Model->CurrentMissionState.SetAndForceNotify(MissionState::Waiting);
    }
  });
  if (Model->CurrencyType != CurrencyType::None && mission->Type() == MissionConstants::ConsumableGiveAwayMissionType) {
    // Held, as some live amounts follow their source only while they are.
    _currencyCount = InventoryService->GetCurrencyProperty(Model->CurrencyType);
    _currencyCount->Subscribe(MissionSubscriptions,
                              [this](std::int64_t amount) { Model->CurrentCurrencyCount = amount; });
  }
}

Task<> PTDMissionListItemController::ShowGiver(Core::MissionPtr mission) {
  // The old portrait goes before the first wait, so a row given another mission does not show the
  // previous giver meanwhile. The exchange clears the field before Destroy runs.
  if (View && View->NpcItem) std::exchange(View->NpcItem, nullptr)->Destroy();
  co_await WaitUntil([this] { return *ConnectionMonitorService->IsConnectedAndLoggedIn(); });
  const auto game = std::dynamic_pointer_cast<PTDMissionData>(mission);
  // The view can go away while the coroutine is suspended, hence this check and the ones after the
  // next wait.
  if (!game || !View) co_return;
  // Written back to the mission, where MissionGiverNpcId reads it.
  game->MissionGiver = Services::Missions::MissionServiceUtility::CheckAndFillMissionGiver(
      game->Type(), game->Identifier(), game->MissionGiver, _friendServiceModel->Npc());
  if (const auto npc = _friendServiceModel->GetNpcFriend(game->MissionGiver)) {
    const Ref<MissionNpcItem> item = co_await _npcFactory->GetNpcMissionAvatar(View->NpcAvatarRoot());
    if (item && View) {
      View->NpcItem = item;
      item->ApplyModel(npc);
    } else if (item) {
      // A portrait that arrives after the view has gone has no row to hold it, so it is destroyed
      // here.
      item->Destroy();
    }
  }
  if (View) View->SetMissionIcon();
}

// The flag makes collecting happen once: a second call returns before the sound and
// MissionCollected. It also makes OnProgressUpdatedEvent ignore later progress, which could
// otherwise disturb the collected state.
void PTDMissionListItemController::SetCollectedState() {
  if (_manuallyControlled) return;
  _manuallyControlled = true;
  Model->CurrentMissionState.SetAndForceNotify(MissionState::Collected);
  _signalSender->SendEmpty<Signals::Audio::MissionCompletedInLog>();
  MissionCollected.Raise(*this);
}

void PTDMissionListItemController::OnCollectButtonClickEvent() {
  MissionListItemController::OnCollectButtonClickEvent();
  CollectClicked.Raise(*this);
}

void PTDMissionListItemController::OnMissionButtonClickEvent() {
  MissionListItemController::OnMissionButtonClickEvent();
  GoToMission();
  // Forced, so that the in-process drawing runs even if the state already was InProcess.
  Model->CurrentMissionState.SetAndForceNotify(MissionState::InProcess);
}

void PTDMissionListItemController::GoToMission() { _signalSender->Send(Clubhouse::Signals::EnterToLobbySignal()); }

void ObtainGameItemMissionListItemController::GoToMission() {
  const auto mission = Model->Mission();
  _signalSender->Send(
      Services::Clubhouse::Catalog::OpenCatalogSignal{.ClubItemIdToOpenTo = mission ? mission->SourceKey : 0});
}

void PTDMissionListItemController::OnGiveAwayButtonClicked() {
  Model->CurrentMissionState = MissionState::Waiting;
  Signals::GiveAwayClickSignal signal;
  signal.MissionData = Model->CachedMissionData;
  _signalSender->Send(signal);
}

void PTDMissionListItemController::OnProgressUpdatedEvent() {
  if (!_manuallyControlled) MissionListItemController::OnProgressUpdatedEvent();
}

const std::vector<Core::MissionRewardPtr>& PTDMissionListItemController::MissionRewardList() const {
  // A static empty list lets the method return a reference when there is no mission.
  static const std::vector<Core::MissionRewardPtr> none;
  return Model->CachedMissionData ? Model->CachedMissionData->RewardList() : none;
}

std::int64_t PTDMissionListItemController::MissionGiverNpcId() const {
  const auto mission = Model->Mission();
  return mission ? mission->MissionGiver : -1;
}

Seconds PTDMissionListItemController::AnimateNpcExperience(Ref<Node> origin) {
  return View && View->NpcItem ? View->NpcItem->AnimateFriendshipLevel(origin) : 0s;
}

Ref<Node> PTDMissionListItemController::GetAnimationOriginForReward(const Core::MissionRewardPtr& reward) const {
  return View ? View->ImageTransformFor(reward) : nullptr;
}

void PTDMissionListItemController::UpdateNpcExperience() {
  if (View && View->NpcItem) View->NpcItem->UpdateExperience();
}

// Closes after the view's animation, or at once when there is no view to animate.
void PTDMissionListItemController::DoClose() {
  if (!View) return Close();
  View->PlayClose({this, [this] { Close(); }});
}

void PTDMissionListItemController::Close() {
  // The animation started by DoClose may end after the row was closed directly, so only the first
  // call reaches the base.
  if (_closing) return;
  _closing = true;
  Controller::Close();
}

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
