/*
 * Keeps the mission groups of one group type in step with the server. After the first login, syncs
 * change the groups in the service model, and signals and On... hooks then tell the rest of the
 * game. Requests such as a claim only send a notify; the model changes when the answer arrives.
 * New groups wait in _cachedNewMissionGroups until an update starts one of their missions, and a
 * granted give-up sets _isGiveUpEnabled, which turns the next update into a swap. Reward
 * countdowns come from a timer pool and must go back to it whenever a mission leaves.
 */
#include "missions/service/MissionService.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"

namespace CV::Framework::Missions::Core {
namespace {

namespace MissionStep {
constexpr std::int8_t Started = 1;
constexpr std::int8_t Progressed = 2;
constexpr std::int8_t Completed = 3;
constexpr std::int8_t Ended = 5;
}  // namespace MissionStep

// Looked at only by the clan service: a progress update with this target type belongs to one
// contributor instead of the mission as a whole.
constexpr std::int8_t ContributionTarget = 2;

/// Calls `step` for each mission that `matches`, from the last group's last mission to the first group's first, so
/// that a step may take missions out of their groups as it goes; then `groupDone` for each group, once its missions
/// have been walked.
template <class Matches, class Step, class GroupDone = void (*)(const MissionGroupPtr&)>
void WalkFromTheEnd(
    MissionGroups& groups, Matches matches, Step step, GroupDone groupDone = [](const MissionGroupPtr&) {}) {
  // The index is unsigned, so it is tested before it is lowered: three groups give 2, 1, 0, and
  // the loop ends without using a wrapped value.
  for (std::size_t g = groups.size(); g-- > 0;) {
    // A step may have shortened the list by more than one group, which leaves this index past the
    // end.
    if (g >= groups.size()) continue;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a step may take the group out of the list
    const MissionGroupPtr group = groups[g];
    // A reference to the group's live list, so removals by a step show in the size check below.
    // The group pointer held above keeps the list alive.
    auto& missions = group->MissionDataList();
    for (std::size_t m = missions.size(); m-- > 0;) {
      // The step gets its own copy of the pointer, as erasing the list's entry could otherwise
      // destroy the mission while the step still uses it.
      if (m < missions.size() && matches(*missions[m])) step(group, MissionPtr(missions[m]));
    }
    groupDone(group);
  }
}

}  // namespace

// Only the login is listened to at first; the mission syncs are subscribed once it has come.
void MissionService::Initialize() {
  MessageSubscriber->Subscribe<LoginOkSync>(_login, this, &MissionService::OnLoginOk);
  OnInitialize();
}

// Later logins find the service listening already.
void MissionService::OnLoginOk() {
  // All six subscriptions share _listening, so Dispose can end them in one call.
  IMessageSubscriber& messages = *MessageSubscriber;
  messages.Subscribe(_listening, this, &MissionService::OnMissionsSync);
  messages.Subscribe(_listening, this, &MissionService::OnMissionRewardGainedSync);
  messages.Subscribe(_listening, this, &MissionService::OnMissionClaimRewardSync);
  messages.Subscribe(_listening, this, &MissionService::OnMissionUpdateSync);
  messages.Subscribe(_listening, this, &MissionService::OnMissionInfoSync);
  messages.Subscribe(_listening, this, &MissionService::OnMissionGiveUpSync);
  OnAddListeners();
  _login.End();
}

// Both subscriptions are ended, since disposal may come before any login. The hooks run
// afterwards, when no sync is being listened for.
void MissionService::Dispose() {
  _listening.End();
  _login.End();
  OnRemoveListeners();
  OnDispose();
}

// The reference cast throws std::bad_cast if the derived service's model does not implement the
// mutable interface.
IMissionServiceMutableModel& MissionService::MutableServiceModel() const {
  return dynamic_cast<IMissionServiceMutableModel&>(ServiceModel());
}

// Only asks for the reward. The mission is marked collected in OnMissionClaimRewardSync, once the
// server reports success.
void MissionService::CollectReward(const MissionPtr& missionData) {
  MessageNotifySender->Send(ClaimRewardNotify{.RewardLogId = *missionData->RewardId()});
  OnCollectReward(missionData);
}

// Starts a give-up in three stages: this request, then a MissionGiveUpSync that sets
// _isGiveUpEnabled, then an update whose ended and started entries name the old and the new
// mission. Until then the mission stays in its group.
void MissionService::DeleteMission(const MissionPtr& missionData) {
  MessageNotifySender->Send(MissionGiveUpNotify{.MissionIdentifier = missionData->Identifier()});
  OnDeleteMission(missionData);
}

// Rebuilds the model from a full set. A global sync skips the clearing, and since its handler
// leaves the list unset, the groups stay as they are.
void MissionService::OnMissionsSync(const MissionsSync& sync) {
  IMissionServiceModel& model = ServiceModel();
  if (!sync.AreGlobalMissions) {
    // The countdowns of the dropped missions would otherwise remove their namesakes later.
    for (const MissionGroupPtr& group : model.MissionGroupDataList()) {
      for (const MissionPtr& mission : group->MissionDataList()) ReturnExpiryCountdown(mission);
      group->ForceExpire();
    }
    model.MissionGroupDataList().clear();
  }
  MissionGroups groups;
  for (const MissionGroupPtr& group : sync.MissionGroupDataList.value_or(MissionGroups())) {
    // Every mission service receives the same sync, so each keeps just the groups of its own type.
    if (group && group->GroupType() == ServiceType()) groups.push_back(group);
  }
  for (const MissionGroupPtr& group : groups) {
    BeforeMissionsGroupHandle(group);
    AddMissionGroup(group);
    // A time that lies before the group's phase began belongs to an earlier phase, and would count down to nothing.
    const std::int64_t stored = *model.UpdateMissionsTimestamp();
    // Keeps the earliest update time among the groups. With 800 stored and groups at 900 and 700,
    // the result is 700, provided 800 lies after both start dates. With 500 stored and a group
    // that starts at 600 and updates at 900, the 500 is stale and 900 replaces it.
    if (stored == 0 || group->UpdateTimestamp() < stored || stored <= ToUnixSeconds(group->StartDate()))
      model.UpdateMissionsTimestamp() = group->UpdateTimestamp();
    for (const MissionPtr& mission : group->MissionDataList()) {
      // A date of 0 or less means that the reward has no expiry, so no timer is taken from the
      // pool.
      if (mission->RewardExpirationDate() > 0) StartExpiryCountdown(mission, mission->RewardExpirationDate());
    }
  }
  if (!groups.empty()) MissionGroupsUpdated();
  RecountUnclaimedRewards();
}

// Files a group under its GroupId. An unknown id is appended; a known one keeps its position in
// the list, while its remaining missions move into the new record.
void MissionService::AddMissionGroup(const MissionGroupPtr& group) {
  MissionGroups& list = ServiceModel().MissionGroupDataList();
  const auto old = std::ranges::find(list, group->GroupId(), &IMissionGroupData::GroupId);
  if (old == list.end()) return list.push_back(group);

  const auto at = static_cast<std::size_t>(old - list.begin());
  auto& missions = list[at]->MissionDataList();
  if (ServiceType() != MissionsGroupType::Clan) {
    for (std::size_t i = missions.size(); i-- > 0;) {
      if (i < missions.size() && *missions[i]->IsCompleted() && *missions[i]->IsCollected()) RemoveMission(missions[i]);
    }
  }
  // Carried-over missions stand behind the new record's own: old A and B joined to a new D give D,
  // A, B.
  for (const MissionPtr& mission : missions) group->MissionDataList().push_back(mission);
  // The new record takes the old one's place.
  std::exchange(list[at], group)->ForceExpire();
}

// Holds a group back instead of showing it. UpdateMissionList moves it into the model when a
// started update names one of its missions; the give-up path takes only its first mission.
void MissionService::OnMissionInfoSync(const MissionInfoSync& sync) {
  if (sync.MissionGroupData && sync.MissionGroupData->GroupType() == ServiceType()) {
    BeforeMissionsGroupHandle(sync.MissionGroupData);
    _cachedNewMissionGroups.push_back(sync.MissionGroupData);
  }
  RecountUnclaimedRewards();
}

// While a give-up is pending, the whole batch goes to the swap and OnMissionUpdate is not called.
void MissionService::OnMissionUpdateSync(const MissionUpdateSync& sync) {
  if (_isGiveUpEnabled) {
    GiveUpUpdateMissionList(sync.UpdatedMissionList);
  } else {
    UpdateMissionList(sync.UpdatedMissionList);
    OnMissionUpdate(sync.UpdatedMissionList);
  }
  RecountUnclaimedRewards();
  // Needed after a swap as well: RemoveMission worked out the time before the replacement was
  // inserted.
  UpdateMissionTimestamp();
}

// Builds the test that ties an update to a mission, used on both the model and the cache. The id
// is captured by value, so the test does not depend on the update living on.
MissionExtensions::MissionPredicate MissionService::MatchesUpdate(const UpdatedMission& update) const {
  if (ServiceType() == MissionsGroupType::Team || ServiceType() == MissionsGroupType::Clan)
    return [id = update.MissionId](const MissionPtr& mission) { return mission->MissionId() == id; };
  return [id = update.MainMissionIdentifier](const MissionPtr& mission) { return mission->Identifier() == id; };
}

void MissionService::UpdateMissionList(const std::vector<UpdatedMission>& list) {
  for (const UpdatedMission& update : list) {
    const auto matches = MatchesUpdate(update);
    // Looked up afresh for each update, because an earlier one in the batch may have added or
    // removed the mission. It is null for a mission that still waits in the cache.
    const MissionPtr mission =
        MissionExtensions::GetMissionDataByPredicate(ServiceModel().MissionGroupDataList(), matches);
    switch (update.Action) {
      case MissionStep::Started:
        if (const auto group = MissionExtensions::GetGroupWithSoughtMission(_cachedNewMissionGroups, matches)) {
          AddMissionGroup(group);
          // Out of the cache, so that a repeated start does not add the group a second time.
          std::erase(_cachedNewMissionGroups, group);
        }
        break;
      case MissionStep::Progressed:
        if (!mission) break;
        // With TargetId 77 and Progress 40, the entry for 77 becomes 40 and the mission's own
        // progress is left alone.
        if (ServiceType() == MissionsGroupType::Clan && update.TargetType == ContributionTarget) {
          mission->Contributions()[update.TargetId] = update.Progress;
        } else {
          // Read before it is overwritten, so that the hook can compare old and new.
          const std::int64_t previous = *mission->Progress();
          mission->Progress() = update.Progress;
          OnMissionUpdateProgress(update, previous);
        }
        break;
      case MissionStep::Completed:
        // The flag lets the finished signal go out once per mission, even if the server repeats
        // the completion.
        if (!mission || mission->NotifiedCompleted()) break;
        mission->SetNotifiedCompleted(true);
        SignalSender->Send(MissionFinishedSignal{
            .GroupType = ServiceType(), .MissionIdentifier = mission->Identifier(), .MissionType = mission->Type()});
        break;
      case MissionStep::Ended:
        if (mission) FinishMission(mission);
        break;
      default:
        break;
    }
  }
  // Sent once for the batch, after all updates are in, so listeners do not see a half-applied
  // list.
  MissionGroupsUpdated();
}

// Swaps the given-up mission for its replacement. Only the first ended and the first started entry
// count, and both are matched by Identifier whatever the service type, unlike in MatchesUpdate.
void MissionService::GiveUpUpdateMissionList(const std::vector<UpdatedMission>& list) {
  const auto ended = std::ranges::find(list, MissionStep::Ended, &UpdatedMission::Action);
  const auto started = std::ranges::find(list, MissionStep::Started, &UpdatedMission::Action);
  if (ended != list.end() && started != list.end()) {
    const MissionPtr oldMission = MissionExtensions::GetMissionDataByPredicate(
        ServiceModel().MissionGroupDataList(),
        [id = ended->MainMissionIdentifier](const MissionPtr& mission) { return mission->Identifier() == id; });
    const MissionGroupPtr newGroup = MissionExtensions::GetGroupWithSoughtMission(
        _cachedNewMissionGroups,
        [id = started->MainMissionIdentifier](const MissionPtr& mission) { return mission->Identifier() == id; });
    ReplaceMissionInGroup(oldMission, newGroup);
  }
  // Cleared even when no swap took place; otherwise later ordinary updates would be taken for a
  // give-up too.
  _isGiveUpEnabled = false;
  MissionGroupsUpdated();
}

// Puts the first mission of the new group where the old one stood and takes over the new skip
// count. If the old mission, the group or a replacement is lacking, nothing changes.
void MissionService::ReplaceMissionInGroup(const MissionPtr& oldMission, const MissionGroupPtr& newMissionGroup) {
  if (!oldMission || !newMissionGroup || newMissionGroup->MissionDataList().empty()) return;
  MissionGroups& list = ServiceModel().MissionGroupDataList();
  const auto group = std::ranges::find(list, newMissionGroup->GroupId(), &IMissionGroupData::GroupId);
  if (group == list.end()) return;
  auto& missions = (*group)->MissionDataList();
  const auto at = std::ranges::find(missions, oldMission);
  // A mission that has left the group meanwhile makes room at the end.
  const std::ptrdiff_t position = at != missions.end() ? at - missions.begin() : std::ssize(missions);
  // The position had to be taken before this call, which erases the mission. Giving up B in A, B,
  // C yields position 1, leaves A, C, and inserting X there gives A, X, C.
  RemoveMission(oldMission);
  missions.insert(missions.begin() + std::min(position, std::ssize(missions)),
                  newMissionGroup->MissionDataList().front());
  (*group)->SetMissionAlreadySkippedCount(newMissionGroup->MissionAlreadySkippedCount());
}

// Attaches a granted reward to its mission: the reward id, which CollectReward later sends, and
// the expiry if there is one.
void MissionService::OnMissionRewardGainedSync(const MissionRewardGainedSync& sync) {
  const auto matches = [&](const IMissionData& mission) {
    // A team mission is recognised only by both ids together.
    if (ServiceType() == MissionsGroupType::Team)
      return mission.MissionId() == sync.MissionId && mission.MainMissionIdentifier() == sync.MainMissionLogId;
    return mission.Identifier() == sync.MainMissionLogId;
  };
  // Also a mission that waits in the cache for its start.
  for (const MissionGroups* groups : {&ServiceModel().MissionGroupDataList(), &_cachedNewMissionGroups}) {
    for (const MissionGroupPtr& group : *groups) {
      for (const MissionPtr& mission : group->MissionDataList()) {
        if (!matches(*mission)) continue;
        mission->RewardId() = sync.Id;
        // The reward id is kept, but a date below 1 starts no countdown.
        if (sync.ExpirationDate < 1) continue;
        mission->SetRewardExpirationDate(sync.ExpirationDate);
        StartExpiryCountdown(mission, sync.ExpirationDate);
      }
    }
  }
  RecountUnclaimedRewards();
  OnMissionRewardGained(sync);
}

// Marks the claimed mission as collected and decides whether it stays listed. On any other status
// the model is left alone, yet the recount and the hook still run.
void MissionService::OnMissionClaimRewardSync(const MissionClaimRewardSync& sync) {
  if (sync.StatusCode == MissionClaimRewardResult::Success) {
    const auto matches = [&](const IMissionData& mission) {
      if (ServiceType() == MissionsGroupType::Team)
        return mission.MainMissionIdentifier() == sync.MissionIdentifier && mission.MissionId() == sync.MissionId;
      return mission.Identifier() == sync.MissionIdentifier;
    };
    const auto collect = [&](const MissionGroupPtr& group, const MissionPtr& mission) {
      // A collected reward cannot expire any more.
      ReturnExpiryCountdown(mission);
      mission->IsCollected() = true;
      MissionRewardClaimedSignal signal{.MissionsGroupType = ServiceType(), .MissionData = mission};
      const auto& missions = group->MissionDataList();
      if (ShouldRemoveAfterCollect()) {
        RemoveMission(mission);
        signal.IsNeedToDelete = true;
      } else if (std::ssize(missions) > group->MaxActiveMissionsAtOnce()) {
        // Counts the other missions still in progress. With a limit of 3 and four missions listed,
        // the collected one goes if the other three are open; if one of those is completed, only
        // two count and it stays.
        const auto active = std::ranges::count_if(missions, [&](const MissionPtr& other) {
          return other != mission && !*other->IsCompleted() && !*other->IsCollected();
        });
        if (active >= group->MaxActiveMissionsAtOnce()) {
          RemoveMission(mission);
          signal.IsNeedToDelete = true;
        }
      }
      SignalSender->Send(signal);
    };
    // Walked from the end because collect may erase the mission it is given.
    WalkFromTheEnd(ServiceModel().MissionGroupDataList(), matches, collect);
  }
  RecountUnclaimedRewards();
  OnMissionClaimReward(sync);
}

// Sends the signal for refusals too, so listeners learn the outcome either way.
void MissionService::OnMissionGiveUpSync(const MissionGiveUpSync& sync) {
  if (sync.StatusCode == MissionGiveUpResult::Success) _isGiveUpEnabled = true;
  SignalSender->Send(MissionGivenUpSignal{.StatusCode = sync.StatusCode, .MissionIdentifier = sync.MissionIdentifier});
  OnMissionGiveUpSynced(sync);
}

void MissionService::StartExpiryCountdown(const MissionPtr& mission, std::int32_t date) {
  // A second grant reuses nothing: the old countdown goes back first.
  ReturnExpiryCountdown(mission);
  const std::shared_ptr<::CV::Framework::Core::Timers::ITimer> timer = TimerPool->Get();
  mission->SetRewardExpirationTimer(timer);
  // The callback holds the identifier instead of the mission. The mission owns the timer, so a
  // pointer back would let the two keep each other alive.
  timer->StartTimer(date, {this, [this, identifier = mission->Identifier()] { RewardExpired(identifier); }});
}

// Does nothing when the mission has no timer, so callers need not check, and calling it twice is
// harmless.
void MissionService::ReturnExpiryCountdown(const MissionPtr& mission) {
  if (const std::shared_ptr<::CV::Framework::Core::Timers::ITimer> timer = mission->RewardExpirationTimer()) {
    // Cleared before the timer goes back, since the pool may hand it to another mission.
    mission->SetRewardExpirationTimer(nullptr);
    TimerPool->Put(timer);
  }
}

// Runs when a countdown ends. It looks the mission up again by identifier, so one that has left
// the model in the meantime is simply not found.
void MissionService::RewardExpired(std::int64_t identifier) {
  MissionGroups& groups = ServiceModel().MissionGroupDataList();
  const auto expire = [&](const MissionGroupPtr&, const MissionPtr& mission) {
    RemoveMission(mission);
    OnRewardExpired(mission);
  };
  // Run for each group after its missions, so a group emptied by the expiry leaves the list with
  // them.
  const auto dropIfEmpty = [&](const MissionGroupPtr& group) {
    if (group->MissionDataList().empty()) std::erase(groups, group);
  };
  WalkFromTheEnd(
      groups, [&](const IMissionData& mission) { return mission.Identifier() == identifier; }, expire, dropIfEmpty);
  // The expired reward no longer waits to be claimed.
  RecountUnclaimedRewards();
  MissionGroupsUpdated();
}

// Takes a mission out of every group in the model, though not out of the cache, and gives its
// timer back. Callers need their own pointer to the mission, as the list's entry is erased first.
void MissionService::RemoveMission(const MissionPtr& mission) {
  if (!mission) return;
  for (const MissionGroupPtr& group : ServiceModel().MissionGroupDataList())
    std::erase(group->MissionDataList(), mission);
  ReturnExpiryCountdown(mission);
  // The removed mission may have been the one that set the earliest time.
  UpdateMissionTimestamp();
  if (const auto data = std::dynamic_pointer_cast<MissionData>(mission)) data->Dispose();
}

// Sets the next update time to the earliest end among missions not yet completed. Open missions
// ending at 900 and 700 beside a completed one at 500 give 700.
void MissionService::UpdateMissionTimestamp() {
  IMissionServiceModel& model = ServiceModel();
  // Without groups the last known time stays.
  if (model.MissionGroupDataList().empty()) return;
  std::int64_t earliest = 0;
  bool anyOpen = false;
  for (const MissionGroupPtr& group : model.MissionGroupDataList()) {
    for (const MissionPtr& mission : group->MissionDataList()) {
      if (*mission->IsCompleted()) continue;
      const std::int64_t end = *mission->EndOfLifeTimestamp();
      // The flag marks the first open mission; comparing with the initial 0 alone would never let
      // a positive end time through.
      if (!anyOpen || end < earliest) earliest = end;
      anyOpen = true;
    }
  }
  model.UpdateMissionsTimestamp() =
      anyOpen ? earliest : MissionExtensions::GetUpdateTimestamp(model.MissionGroupDataList());
}

// Refreshes what depends on the whole group before telling listeners, so the signal already
// carries the right DeleteAvailable values.
void MissionService::MissionGroupsUpdated() {
  for (const MissionGroupPtr& group : ServiceModel().MissionGroupDataList()) {
    // The skip allowance is shared by the group: with one skip used out of one, none of its
    // missions can be deleted.
    const bool skipsLeft = group->MissionAlreadySkippedCount() < group->MaxMissionSkipCount();
    for (const MissionPtr& mission : group->MissionDataList())
      mission->DeleteAvailable() = mission->IsDeleteAllowed() && skipsLeft;
  }
  SignalSender->Send(MissionGroupsUpdatedSignal{.MissionsGroupType = ServiceType(),
                                                .MissionGroupsData = ServiceModel().MissionGroupDataList()});
  OnMissionGroupsUpdated();
}

// Binds the daily model and service under their interfaces, so dependents need not name the
// concrete classes.
void DailyMissionServiceInstaller::InstallBindings(Container& container) {
  container.Bind<DailyMissionServiceModel>()
      .Only<IDailyMissionServiceModel, IDisposable, Clearable::IClearable>()
      .NonLazy();
  container.Bind<DailyMissionService>().Only<IDailyMissionService, IInitializable, IDisposable>().NonLazy();
}

}  // namespace CV::Framework::Missions::Core
