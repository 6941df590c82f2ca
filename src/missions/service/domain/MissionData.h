/*
 * Defines the data that a missions service keeps and the screens read: rewards, missions, groups
 * and the model that lists the groups, with interfaces in front of the implementations. Reactive
 * properties can be watched, while plain fields and lists change without notice. A mission is
 * filled in first, its objective before its progress, then added to its group; the group goes into
 * the model's list, and the unclaimed count is refreshed after that. Derived values such as
 * completion and a group's active flag are handed out read-only, since they follow from the
 * progress and the period.
 */
#pragma once

// The player's missions as the server hands them out: groups for one phase each, holding missions with a progress
// towards an objective and a reward that can be claimed once they are completed. Groups and missions are shared by
// the model, the service and the screens; the model's group list owns them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/time/TimerPool.h"
#include "missions/service/domain/MissionTypes.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Time.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Missions::Core {

using Platform::ReactiveProperty;

/// One line of what a mission gives.
class IMissionRewardData {
 public:
  virtual ~IMissionRewardData() = default;
  virtual const std::string& Name() const = 0;
  virtual std::int32_t Description() const = 0;
  virtual std::int32_t Icon() const = 0;
  /// A reward type of the wire, a shop item's external id, or a code of the game's own.
  virtual std::int64_t Currency() const = 0;
  virtual std::int64_t Amount() const = 0;
  virtual const std::string& Settings() const = 0;
};

using MissionRewardPtr = std::shared_ptr<const IMissionRewardData>;

// Has no setters, and MissionRewardPtr points to const, so one reward can be shared by several
// holders without one changing it for another.
class MissionRewardData final : public IMissionRewardData {
 public:
  // For a reward known only by currency and amount: name and settings stay empty, description and
  // icon stay 0.
  MissionRewardData(std::int64_t currency, std::int64_t amount) : _currency(currency), _amount(amount) {}
  /// From a reward of the wire: its type is the name, as a number, and the currency.
  MissionRewardData(std::int32_t type, std::int32_t description, std::int32_t icon, std::int64_t amount,
                    std::string settings);

  const std::string& Name() const override { return _name; }
  std::int32_t Description() const override { return _description; }
  std::int32_t Icon() const override { return _icon; }
  std::int64_t Currency() const override { return _currency; }
  std::int64_t Amount() const override { return _amount; }
  const std::string& Settings() const override { return _settings; }

 private:
  std::string _name;
  std::int32_t _description = 0;
  std::int32_t _icon = 0;
  std::int64_t _currency = 0;
  std::int64_t _amount = 0;
  std::string _settings;
};

class IMissionData;
using MissionPtr = std::shared_ptr<IMissionData>;

/// One mission, or one sub-mission of a mission.
class IMissionData {
 public:
  virtual ~IMissionData() = default;

  /// The server's log id of this instance: what updates, grants, claims and re-rolls name.
  virtual std::int64_t Identifier() const = 0;
  virtual void SetIdentifier(std::int64_t value) = 0;
  virtual std::int64_t MainMissionIdentifier() const = 0;
  // Only stored: putting a mission into another's SubMissionDatas() does not fill it in.
  virtual void SetMainMissionIdentifier(std::int64_t value) = 0;
  virtual std::int64_t MissionId() const = 0;
  virtual void SetMissionId(std::int64_t value) = 0;
  /// Which kind of activity counts.
  virtual std::int32_t Type() const = 0;
  virtual void SetType(std::int32_t value) = 0;
  virtual MissionState Status() const = 0;
  // Stores the state alone; IsCompleted() and IsCollected() do not follow it.
  virtual void SetStatus(MissionState value) = 0;
  /// Unix seconds.
  virtual ReactiveProperty<std::int32_t>& EndOfLifeTimestamp() = 0;
  virtual const std::string& NameKey() const = 0;
  virtual void SetNameKey(std::string value) = 0;
  virtual const std::string& DescriptionKey() const = 0;
  virtual void SetDescriptionKey(std::string value) = 0;
  virtual const std::string& IconAssetName() const = 0;
  virtual void SetIconAssetName(std::string value) = 0;
  // Publishing a value here is what decides IsCompleted(): with an objective of 10, a progress of
  // 9 makes it false and 10 makes it true.
  virtual ReactiveProperty<std::int64_t>& Progress() = 0;
  virtual std::int32_t Objective() const = 0;
  /// Does not look at the progress again: publish it after this.
  virtual void SetObjective(std::int32_t value) = 0;
  /// The grant that waits to be claimed; 0 for none.
  virtual ReactiveProperty<std::int64_t>& RewardId() = 0;
  virtual std::int32_t RewardExpirationDate() const = 0;
  virtual void SetRewardExpirationDate(std::int32_t value) = 0;
  virtual std::int64_t MinStake() const = 0;
  virtual void SetMinStake(std::int64_t value) = 0;
  virtual std::int64_t MaxStake() const = 0;
  virtual void SetMaxStake(std::int64_t value) = 0;
  virtual std::int32_t RewardExpirationTime() const = 0;
  virtual void SetRewardExpirationTime(std::int32_t value) = 0;
  virtual const std::shared_ptr<::CV::Framework::Core::Timers::ITimer>& RewardExpirationTimer() const = 0;
  // Swaps the pointer that the mission holds and neither starts nor stops a timer; a replaced
  // timer lives on while someone else holds it.
  virtual void SetRewardExpirationTimer(std::shared_ptr<::CV::Framework::Core::Timers::ITimer> timer) = 0;
  // The mission's own vector, changed in place and without notice to observers.
  virtual std::vector<MissionRewardPtr>& RewardList() = 0;
  // Together with IsCompleted() this decides whether the mission counts as unclaimed, so the
  // model's count needs a refresh after a change.
  virtual ReactiveProperty<bool>& IsCollected() = 0;
  // Const because it is derived: callers move it by publishing a progress, not by writing to it.
  virtual const ReactiveProperty<bool>& IsCompleted() const = 0;
  // Not tied to IsCompleted(): the flag keeps its value if the mission becomes incomplete again,
  // until someone resets it.
  virtual bool NotifiedCompleted() const = 0;
  virtual void SetNotifiedCompleted(bool value) = 0;
  virtual bool IsDeleteAllowed() const = 0;
  virtual void SetIsDeleteAllowed(bool value) = 0;
  // Separate from IsDeleteAllowed(): changing one does not touch the other.
  virtual ReactiveProperty<bool>& DeleteAvailable() = 0;
  // GetContribution() walks down this list recursively, so a mission must not appear among its own
  // descendants; the shared pointers would also keep such a ring alive.
  virtual std::vector<MissionPtr>& SubMissionDatas() = 0;
  // Amounts by clansman id for this mission alone; GetContribution() adds those of the
  // sub-missions.
  virtual std::map<std::int64_t, std::int64_t>& Contributions() = 0;

  virtual float GetProgress() = 0;
  virtual bool IsMissionFinishedOrCompleted() const = 0;
  virtual std::int64_t GetContribution(std::int64_t clansmanId) = 0;

  /// For the log.
  std::string ToString() const;
};

// The constructor subscribes a callback that holds this, so the completion logic is bound to the
// instance at its original address; missions are passed on by MissionPtr, not by value.
class MissionData : public IMissionData {
 public:
  MissionData();
  ~MissionData() override;

  std::int64_t Identifier() const override { return _identifier; }
  void SetIdentifier(std::int64_t value) override { _identifier = value; }
  std::int64_t MainMissionIdentifier() const override { return _mainMissionIdentifier; }
  void SetMainMissionIdentifier(std::int64_t value) override { _mainMissionIdentifier = value; }
  std::int64_t MissionId() const override { return _missionId; }
  void SetMissionId(std::int64_t value) override { _missionId = value; }
  std::int32_t Type() const override { return _type; }
  void SetType(std::int32_t value) override { _type = value; }
  MissionState Status() const override { return _status; }
  void SetStatus(MissionState value) override { _status = value; }
  ReactiveProperty<std::int32_t>& EndOfLifeTimestamp() override { return _endOfLifeTimestamp; }
  const std::string& NameKey() const override { return _nameKey; }
  void SetNameKey(std::string value) override { _nameKey = std::move(value); }
  const std::string& DescriptionKey() const override { return _descriptionKey; }
  void SetDescriptionKey(std::string value) override { _descriptionKey = std::move(value); }
  const std::string& IconAssetName() const override { return _iconAssetName; }
  void SetIconAssetName(std::string value) override { _iconAssetName = std::move(value); }
  ReactiveProperty<std::int64_t>& Progress() override { return _progress; }
  std::int32_t Objective() const override { return _objective; }
  void SetObjective(std::int32_t value) override { _objective = value; }
  ReactiveProperty<std::int64_t>& RewardId() override { return _rewardId; }
  std::int32_t RewardExpirationDate() const override { return _rewardExpirationDate; }
  void SetRewardExpirationDate(std::int32_t value) override { _rewardExpirationDate = value; }
  std::int64_t MinStake() const override { return _minStake; }
  void SetMinStake(std::int64_t value) override { _minStake = value; }
  std::int64_t MaxStake() const override { return _maxStake; }
  void SetMaxStake(std::int64_t value) override { _maxStake = value; }
  std::int32_t RewardExpirationTime() const override { return _rewardExpirationTime; }
  void SetRewardExpirationTime(std::int32_t value) override { _rewardExpirationTime = value; }
  const std::shared_ptr<::CV::Framework::Core::Timers::ITimer>& RewardExpirationTimer() const override {
    return _rewardExpirationTimer;
  }
  void SetRewardExpirationTimer(std::shared_ptr<::CV::Framework::Core::Timers::ITimer> timer) override {
    _rewardExpirationTimer = std::move(timer);
  }
  std::vector<MissionRewardPtr>& RewardList() override { return _rewardList; }
  ReactiveProperty<bool>& IsCollected() override { return _isCollected; }
  const ReactiveProperty<bool>& IsCompleted() const override { return _isCompleted; }
  bool NotifiedCompleted() const override { return _notifiedCompleted; }
  void SetNotifiedCompleted(bool value) override { _notifiedCompleted = value; }
  bool IsDeleteAllowed() const override { return _isDeleteAllowed; }
  void SetIsDeleteAllowed(bool value) override { _isDeleteAllowed = value; }
  ReactiveProperty<bool>& DeleteAvailable() override { return _deleteAvailable; }
  std::vector<MissionPtr>& SubMissionDatas() override { return _subMissionDatas; }
  std::map<std::int64_t, std::int64_t>& Contributions() override { return _contributions; }

  float GetProgress() override;
  bool IsMissionFinishedOrCompleted() const override;
  std::int64_t GetContribution(std::int64_t clansmanId) override;
  /// Ends the derivation of IsCompleted.
  virtual void Dispose();

 private:
  std::int64_t _identifier = 0;
  std::int64_t _mainMissionIdentifier = 0;
  std::int64_t _missionId = 0;
  std::int32_t _type = 0;
  MissionState _status = MissionState::None;
  ReactiveProperty<std::int32_t> _endOfLifeTimestamp;
  std::string _descriptionKey;
  std::string _nameKey;
  std::string _iconAssetName;
  // Declared before the scope at the end of the class, so the subscription ends before the
  // property it listens to is destroyed.
  ReactiveProperty<std::int64_t> _progress;
  std::int32_t _objective = 0;
  ReactiveProperty<std::int64_t> _rewardId;
  std::int32_t _rewardExpirationDate = 0;
  std::int64_t _minStake = 0;
  std::int64_t _maxStake = 0;
  std::int32_t _rewardExpirationTime = 0;
  std::shared_ptr<::CV::Framework::Core::Timers::ITimer> _rewardExpirationTimer;
  std::vector<MissionRewardPtr> _rewardList;
  ReactiveProperty<bool> _isCollected;
  // Written only by the constructor and its subscription to the progress.
  ReactiveProperty<bool> _isCompleted;
  bool _notifiedCompleted = false;
  bool _isDeleteAllowed = false;
  ReactiveProperty<bool> _deleteAvailable;
  std::vector<MissionPtr> _subMissionDatas;
  std::map<std::int64_t, std::int64_t> _contributions;
  /// Keeps IsCompleted following the progress.
  Platform::Scope _derivation;
};

/// The missions of one group for one phase.
class IMissionGroupData {
 public:
  virtual ~IMissionGroupData() = default;

  virtual std::int64_t GroupId() const = 0;
  virtual MissionsGroupType GroupType() const = 0;
  // Changed by SetPeriod(), its timers and ForceExpire(); readers can watch it but not set it.
  virtual const ReactiveProperty<bool>& IsActive() const = 0;
  virtual std::int32_t MissionAlreadySkippedCount() const = 0;
  virtual void SetMissionAlreadySkippedCount(std::int32_t value) = 0;
  virtual std::int32_t MaxMissionSkipCount() const = 0;
  virtual void SetMaxMissionSkipCount(std::int32_t value) = 0;
  virtual std::int32_t MinActiveMissionsAtOnce() const = 0;
  virtual void SetMinActiveMissionsAtOnce(std::int32_t value) = 0;
  virtual std::int32_t MaxActiveMissionsAtOnce() const = 0;
  virtual void SetMaxActiveMissionsAtOnce(std::int32_t value) = 0;
  // Pushing straight into this list bypasses AddMissionDataToList() and with it the refresh of
  // UpdateTimestamp(); taking a mission out leaves the timestamp as it was too.
  virtual std::vector<MissionPtr>& MissionDataList() = 0;
  /// Unix seconds of the group's next expected change.
  virtual std::int64_t UpdateTimestamp() const = 0;
  virtual UtcTime StartDate() const = 0;
  // Changes the stored date alone: IsActive() and the running timers keep to the last SetPeriod().
  virtual void SetStartDate(UtcTime value) = 0;
  virtual UtcTime EndDate() const = 0;
  // Leaves the timers alone as well, but GetUpdateTimestamp() over groups reads the new date.
  virtual void SetEndDate(UtcTime value) = 0;
  // Reads completion and end of life right away, so set the objective, the progress and the end
  // first; later changes to the mission do not reach UpdateTimestamp().
  virtual void AddMissionDataToList(MissionPtr missionData) = 0;
  virtual void SetPeriod(UtcTime startDate, UtcTime endDate) = 0;
  // Ends the activity at once but keeps the missions and the dates; a later SetPeriod() can make
  // the group active again.
  virtual void ForceExpire() = 0;

  std::string ToString() const;
};

using MissionGroupPtr = std::shared_ptr<IMissionGroupData>;
using MissionGroups = std::vector<MissionGroupPtr>;

class MissionGroupData final : public IMissionGroupData {
 public:
  // An updateTimestamp of 0 means that none is known, so the first open mission added supplies it.
  MissionGroupData(std::int64_t groupId, MissionsGroupType groupType, std::int64_t updateTimestamp);
  ~MissionGroupData() override;

  std::int64_t GroupId() const override { return _groupId; }
  MissionsGroupType GroupType() const override { return _groupType; }
  const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
  std::int32_t MissionAlreadySkippedCount() const override { return _missionAlreadySkippedCount; }
  void SetMissionAlreadySkippedCount(std::int32_t value) override { _missionAlreadySkippedCount = value; }
  std::int32_t MaxMissionSkipCount() const override { return _maxMissionSkipCount; }
  void SetMaxMissionSkipCount(std::int32_t value) override { _maxMissionSkipCount = value; }
  std::int32_t MinActiveMissionsAtOnce() const override { return _minActiveMissionsAtOnce; }
  void SetMinActiveMissionsAtOnce(std::int32_t value) override { _minActiveMissionsAtOnce = value; }
  std::int32_t MaxActiveMissionsAtOnce() const override { return _maxActiveMissionsAtOnce; }
  void SetMaxActiveMissionsAtOnce(std::int32_t value) override { _maxActiveMissionsAtOnce = value; }
  std::vector<MissionPtr>& MissionDataList() override { return _missionDataList; }
  std::int64_t UpdateTimestamp() const override { return _updateTimestamp; }
  UtcTime StartDate() const override { return _startDate; }
  void SetStartDate(UtcTime value) override { _startDate = value; }
  UtcTime EndDate() const override { return _endDate; }
  void SetEndDate(UtcTime value) override { _endDate = value; }
  void AddMissionDataToList(MissionPtr missionData) override;
  void SetPeriod(UtcTime startDate, UtcTime endDate) override;
  void ForceExpire() override;

 private:
  // Declared ahead of the timers' scope, which is therefore destroyed first, so no timer is left
  // to write to a destroyed property.
  ReactiveProperty<bool> _isActive;
  /// The two timers of the current period.
  std::unique_ptr<Platform::Scope> _periodTimers;
  std::int64_t _groupId;
  MissionsGroupType _groupType;
  std::int32_t _missionAlreadySkippedCount = 0;
  std::int32_t _maxMissionSkipCount = 0;
  std::int32_t _minActiveMissionsAtOnce = 0;
  std::int32_t _maxActiveMissionsAtOnce = 0;
  std::vector<MissionPtr> _missionDataList;
  std::int64_t _updateTimestamp;
  // Until a period or date is set, both dates are the epoch, so GetUpdateTimestamp() over groups
  // passes the group by.
  UtcTime _startDate{};
  UtcTime _endDate{};
};

/// What the screens read of a missions service.
class IMissionServiceModel {
 public:
  virtual ~IMissionServiceModel() = default;
  /// Unix seconds at which the missions next change.
  virtual ReactiveProperty<std::int64_t>& UpdateMissionsTimestamp() = 0;
  // The model's own list, open to changes; adding or removing groups here notifies no one and does
  // not refresh UnclaimedRewardCount().
  virtual MissionGroups& MissionGroupDataList() = 0;
  virtual const ReactiveProperty<std::int32_t>& UnclaimedRewardCount() const = 0;
};

// Kept apart from IMissionServiceModel, so the reading interface offers no recount; a model that a
// service is to keep up to date has to implement both.
class IMissionServiceMutableModel {
 public:
  virtual ~IMissionServiceMutableModel() = default;
  virtual void UpdateUnclaimedRewardCount() = 0;
};

// IMissionServiceModel is a virtual base, so a subclass that also reaches it virtually through
// another interface has a single copy, and the getters here serve both paths.
class MissionServiceModel : public virtual IMissionServiceModel, public IMissionServiceMutableModel {
 public:
  MissionServiceModel();
  ~MissionServiceModel() override = default;

  ReactiveProperty<std::int64_t>& UpdateMissionsTimestamp() override { return _updateMissionsTimestamp; }
  MissionGroups& MissionGroupDataList() override { return _missionGroupDataList; }
  const ReactiveProperty<std::int32_t>& UnclaimedRewardCount() const override { return _unclaimedRewardCount; }
  void UpdateUnclaimedRewardCount() override;

  // Expires the groups but keeps them listed; emptying the list is left to Clear().
  void Dispose();
  // Drops the list and sets the count and the timestamp back to 0, without expiring the groups;
  // one that someone else still holds lives on.
  void Clear();

 protected:
  // Runs at the end of Dispose(), when the groups have expired but are still in the list.
  virtual void OnDispose() {}

 private:
  ReactiveProperty<std::int32_t> _unclaimedRewardCount;
  ReactiveProperty<std::int64_t> _updateMissionsTimestamp;
  MissionGroups _missionGroupDataList;
};

/// Queries over groups and missions.
namespace MissionExtensions {

using MissionPredicate = std::function<bool(const MissionPtr&)>;

/// The earliest end of life still ahead, or 0.
std::int32_t GetUpdateTimestamp(const std::vector<MissionPtr>& missions);
/// The earliest group end still ahead, or 0.
std::int64_t GetUpdateTimestamp(const MissionGroups& groups);
// Null when no group holds a match; otherwise the first matching group in list order.
MissionGroupPtr GetGroupWithSoughtMission(const MissionGroups& groups, const MissionPredicate& predicate);
/// A mission of an earlier group comes first, and in a group a mission before a sub-mission.
MissionPtr GetMissionDataByPredicate(const MissionGroups& groups, const MissionPredicate& predicate);

}  // namespace MissionExtensions

/// Unix seconds to a time and back.
UtcTime FromUnixSeconds(std::int64_t seconds);
std::int64_t ToUnixSeconds(UtcTime time);

}  // namespace CV::Framework::Missions::Core
