/*
 * Declares the frame of a missions service together with its daily variant. Private handlers take
 * in the login and the server's syncs, the groups live in the model that a subclass returns from
 * ServiceModel(), and protected hooks let that subclass react or change a step. The model's
 * unclaimed count does not follow changes by itself, so the service has to recount it when
 * completion, collection or the group list changes. The daily classes add little more than the
 * types that injection asks for.
 */
#pragma once

#include <vector>

#include "framework/core/clearable/IClearable.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "missions/service/IMissionService.h"
#include "missions/service/MissionMessages.h"
#include "missions/service/MissionSignals.h"
#include "missions/service/MissionsConfig.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Missions::Core {

// MissionServiceModel's Dispose and Clear are not virtual and do not override those of the
// interfaces, which are sibling bases; the two forwarding overrides join them. Disposing ends the
// groups' periods but leaves the list filled, while clearing empties it.
class DailyMissionServiceModel final : public MissionServiceModel,
                                       public IDailyMissionServiceModel,
                                       public IDisposable,
                                       public Clearable::IClearable {
 public:
  DESCRIBE_BASES(DailyMissionServiceModel, IDailyMissionServiceModel, Clearable::IClearable)

  void Dispose() override { MissionServiceModel::Dispose(); }
  void Clear() override { MissionServiceModel::Clear(); }
};

/// Keeps the missions of one group type in step with the server, from the first login on: the full list, groups
/// announced for a new mission, progress, grants with their expiry, claims and re-rolls. It tells the screens of
/// every change by signals.
class MissionService : public Object, public virtual IMissionService, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  void DeleteMission(const MissionPtr& missionData) override;
  void CollectReward(const MissionPtr& missionData) override;

 protected:
  // Pure virtual, so it must not be called from this class's constructor or destructor, when the
  // subclass part does not exist.
  virtual IMissionServiceModel& ServiceModel() const = 0;
  IMissionServiceMutableModel& MutableServiceModel() const;

  virtual bool ShouldRemoveAfterCollect() const { return false; }
  // This hook and the empty ones after it do nothing by default, so an override need not call the
  // base version.
  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  virtual void OnAddListeners() {}
  virtual void OnRemoveListeners() {}
  virtual void OnMissionGroupsUpdated() {}
  virtual void OnDeleteMission(const MissionPtr&) {}
  virtual void OnCollectReward(const MissionPtr&) {}
  virtual void OnMissionRewardGained(const MissionRewardGainedSync&) {}
  virtual void OnMissionClaimReward(const MissionClaimRewardSync&) {}
  virtual void OnMissionUpdateProgress(const UpdatedMission&, std::int64_t) {}
  virtual void OnRewardExpired(const MissionPtr&) {}
  virtual void BeforeMissionsGroupHandle(const MissionGroupPtr&) {}
  virtual void OnMissionUpdate(const std::vector<UpdatedMission>&) {}
  // Unlike the empty hooks, this default does work: an override that still wants the mission
  // removed has to call RemoveMission() or this default itself.
  virtual void FinishMission(const MissionPtr& mission) { RemoveMission(mission); }
  virtual void OnMissionGiveUpSynced(const MissionGiveUpSync&) {}
  virtual void AddMissionGroup(const MissionGroupPtr& group);

  void RemoveMission(const MissionPtr& mission);
  /// The predicate by which an update names its mission.
  MissionExtensions::MissionPredicate MatchesUpdate(const UpdatedMission& update) const;

  Inject<IMessageNotifySender> MessageNotifySender;
  Inject<IMessageSubscriber> MessageSubscriber;
  Inject<ISignalSender> SignalSender;
  Inject<ISignalSubscriber> SignalSubscriber;
  Inject<MissionsConfig> _missionsConfig;
  Inject<::CV::Framework::Core::Timers::TimerPool> TimerPool;

 private:
  void OnLoginOk();
  void OnMissionsSync(const MissionsSync& sync);
  void OnMissionInfoSync(const MissionInfoSync& sync);
  void OnMissionUpdateSync(const MissionUpdateSync& sync);
  void OnMissionRewardGainedSync(const MissionRewardGainedSync& sync);
  void OnMissionClaimRewardSync(const MissionClaimRewardSync& sync);
  void OnMissionGiveUpSync(const MissionGiveUpSync& sync);

  void UpdateMissionList(const std::vector<UpdatedMission>& list);
  void GiveUpUpdateMissionList(const std::vector<UpdatedMission>& list);
  void ReplaceMissionInGroup(const MissionPtr& oldMission, const MissionGroupPtr& newMissionGroup);
  void StartExpiryCountdown(const MissionPtr& mission, std::int32_t date);
  void ReturnExpiryCountdown(const MissionPtr& mission);
  void RewardExpired(std::int64_t identifier);
  void UpdateMissionTimestamp();
  void MissionGroupsUpdated();
  // The model counts from scratch, so an extra call does no harm; a missed one leaves the old
  // count standing.
  void RecountUnclaimedRewards() { MutableServiceModel().UpdateUnclaimedRewardCount(); }

  MissionGroups _cachedNewMissionGroups;
  bool _isGiveUpEnabled = false;
  // Members are destroyed in reverse order, so both scopes go before the cache and the injected
  // members above them.
  Scope _login{this};
  Scope _listening{this};
};

class DailyMissionService : public MissionService, public IDailyMissionService {
 public:
  DESCRIBE_BASES(DailyMissionService, IDailyMissionService)

  MissionsGroupType ServiceType() const override { return MissionsGroupType::Daily; }

 protected:
  // Dereferences the injected model, so the injection must be done before the base class asks for
  // it.
  IMissionServiceModel& ServiceModel() const override { return *_serviceModel; }

  Inject<IDailyMissionServiceModel> _serviceModel;
};

/// Binds the framework's daily missions service and its model, both made at once; a log-out or a reconnect empties
/// the model. The game binds its own service instead.
struct DailyMissionServiceInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Missions::Core
