/*
 * Fills the row's model from its mission and from the player's level, currency and connection, and
 * turns the view's clicks into signals and events. BeforeSetContent prepares the item and the
 * currency that the listeners and the description read; ShowGiver adds the giver's avatar once the
 * connection is up. A collection has two halves: SetCollectedState marks the row and raises
 * MissionCollected, and the row then stays until it is closed. The subclasses change where the
 * mission button leads or add the give-away click.
 */
#include "missions/ui/listitems/PTDMissionListItemController.h"

#include <utility>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/npc/INpcFactory.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/shared/IUserModel.h"
#include "missions/daily/DailyMissions.h"
#include "missions/daily/MissionConstants.h"
#include "missions/daily/MissionToastSignals.h"
#include "missions/ui/MissionAudioSignals.h"
#include "platform/tasks/Waits.h"
#include "social/friends/IFriendServiceModel.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::Scenes::Generic::Missions::MissionItems {
namespace {

using Services::Missions::PTDMissionData;

}  // namespace

void PTDMissionListItemController::OnApplyView(PTDMissionListItemView& view) {
  MissionListItemController::OnApplyView(view);
  _signalSender->SendEmpty<Generic::Signals::Audio::ListItemAppeared>();
}

void PTDMissionListItemController::OnAddListeners(PTDMissionListItemView& view) {
  view.ChangedScaleEvent.Subscribe(_listening, [this] { ChangedScale.Raise(); });
}

void PTDMissionListItemController::BeforeSetContent() {
  const auto mission = Model->Mission();
  // ComponentId wins when it is set: with ComponentId 0 and SourceKey 42, item 42 is looked up.
  Model->ClubItemData =
      mission ? InventoryService->GetItemById(mission->ComponentId != 0 ? mission->ComponentId : mission->SourceKey)
              : nullptr;
  // The item is dropped again for other mission types, so that their descriptions get no item
  // name.
  if (mission && mission->Type() != MissionConstants::ObtainGameItemMissionType) Model->ClubItemData = nullptr;
  Model->CurrencyType = mission ? InventoryService->GetCurrencyType(mission->ComponentId) : CurrencyType::None;
}

void PTDMissionListItemController::OnAddMissionListeners(const Core::MissionPtr& mission) {
  mission->Progress().Changed().Subscribe(MissionSubscriptions,
                                          [this](std::int64_t progress) { Model->MissionProgress = progress; });
  // The level is kept in the model because IsDeleteMissionAvailable compares it with the re-roll
  // level.
  _userModel->Level().Subscribe(MissionSubscriptions, [this](std::int16_t level) { Model->UserLevel = level; });
  ConnectionMonitorService->IsConnectedAndLoggedIn().Subscribe(MissionSubscriptions, [this](bool connected) {
    if (connected) {
      RefreshMissionState();
    } else {
      // Waiting disables the row's buttons while offline; the return of the connection works the
      // state out anew.
      Model->CurrentMissionState.SetAndForceNotify(MissionState::Waiting);
    }
  });
  // Relies on CurrencyType from BeforeSetContent, so that has to run first for the same mission.
  if (Model->CurrencyType != CurrencyType::None && mission->Type() == MissionConstants::ConsumableGiveAwayMissionType) {
    // Held, as some live amounts follow their source only while they are.
    _currencyCount = InventoryService->GetCurrencyProperty(Model->CurrencyType);
    _currencyCount->Subscribe(MissionSubscriptions,
                              [this](std::int64_t amount) { Model->CurrentCurrencyCount = amount; });
  }
}

// The mission is taken by value, as the coroutine needs it after the caller has returned.
Task<> PTDMissionListItemController::ShowGiver(Core::MissionPtr mission) {
  // The old giver goes before the wait, so that a row given a new mission doesn't show the
  // previous one's giver while offline.
  if (View && View->NpcItem) std::exchange(View->NpcItem, nullptr)->Destroy();
  co_await WaitUntil([this] { return *ConnectionMonitorService->IsConnectedAndLoggedIn(); });
  const auto game = std::dynamic_pointer_cast<PTDMissionData>(mission);
  // The view is checked anew after each wait, because the row can lose it in the meantime.
  if (!game || !View) co_return;
  // The giver is written back into the mission, where MissionGiverNpcId later reads it.
  game->MissionGiver = Services::Missions::MissionServiceUtility::CheckAndFillMissionGiver(
      game->Type(), game->Identifier(), game->MissionGiver, _friendServiceModel->Npc());
  if (const auto npc = _friendServiceModel->GetNpcFriend(game->MissionGiver)) {
    const Ref<IMissionNpcItem> item = co_await _npcFactory->GetNpcMissionAvatar(View->NpcAvatarRoot());
    if (item && View) {
      View->NpcItem = item;
      item->ApplyModel(npc);
    } else if (item) {
      // The avatar arrived after the view had gone; nobody else holds it, so it is destroyed here.
      item->Destroy();
    }
  }
  if (View) View->SetMissionIcon();
}

void PTDMissionListItemController::SetCollectedState() {
  // Both a direct call and OnCollected lead here; the flag lets the sound and MissionCollected
  // happen once.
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
  // The notification is forced so that the view sets its buttons again even if the state was
  // InProcess already.
  Model->CurrentMissionState.SetAndForceNotify(MissionState::InProcess);
}

void PTDMissionListItemController::GoToMission() { _signalSender->Send(Clubhouse::Signals::EnterToLobbySignal()); }

void ObtainGameItemMissionListItemController::GoToMission() {
  const auto mission = Model->Mission();
  // Without a mission record of the game's own class, the catalog is opened with item id 0.
  _signalSender->Send(
      Services::Clubhouse::Catalog::OpenCatalogSignal{.ClubItemIdToOpenTo = mission ? mission->SourceKey : 0});
}

void GiveAwayMissionListItemController::OnAddListeners(PTDMissionListItemView& view) {
  // The base's subscription has to be kept, or ChangedScale would no longer be raised for
  // give-away rows.
  PTDMissionListItemController::OnAddListeners(view);
  auto* giveAway = dynamic_cast<GiveAwayMissionListItemView*>(&view);
  if (!giveAway) {
    return CVLog::LogError(MissionsUI::LogType::MissionsCoreUI, "A give-away mission's row has no give-away view");
  }
  giveAway->GiveAwayButtonClickEvent.Subscribe(_listening, [this] { OnGiveAwayButtonClicked(); });
}

void GiveAwayMissionListItemController::OnGiveAwayButtonClicked() {
  // Waiting comes before the signal, so the buttons are already disabled when a receiver reacts to
  // it.
  Model->CurrentMissionState = MissionState::Waiting;
  Signals::GiveAwayClickSignal signal;
  signal.MissionData = Model->CachedMissionData;
  _signalSender->Send(signal);
}

void PTDMissionListItemController::OnProgressUpdatedEvent() {
  // Once the row is collected, later progress must not change the state that it shows while its
  // rewards are presented.
  if (!_manuallyControlled) MissionListItemController::OnProgressUpdatedEvent();
}

const std::vector<Core::MissionRewardPtr>& PTDMissionListItemController::MissionRewardList() const {
  // A static empty list, so that the returned reference stays valid when there is no mission.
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

void PTDMissionListItemController::DoClose() {
  // With no view there is no animation whose end could close the row, so it closes at once.
  if (!View) return Close();
  View->PlayClose({this, [this] { Close(); }});
}

void PTDMissionListItemController::Close() {
  // Guards against a second close, such as a direct one while the closing animation still runs
  // towards its own.
  if (_closing) return;
  _closing = true;
  Controller::Close();
}

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems
