/*
 * Holds the rules behind missions, their groups and the model that lists them. A published
 * progress decides whether a mission is completed; a group derives its next change from the
 * missions added to it, and its active flag from the clock and two timers; the model counts what
 * is completed but not collected. A group looks at a mission only while adding it, and the model
 * counts only when told to, so callers must fill in a mission before adding it and recount after
 * changes. Free functions search the groups and find the nearest end ahead.
 */
#include "missions/service/domain/MissionData.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/logging/CVLog.h"
#include "framework/core/time/Epoch.h"
#include "platform/core/ScheduledCall.h"

namespace CV::Framework::Missions::Core {

UtcTime FromUnixSeconds(std::int64_t seconds) { return UtcTime(std::chrono::seconds(seconds)); }

std::int64_t ToUnixSeconds(UtcTime time) { return Timers::Epoch::ConvertToTimestamp(time); }

MissionRewardData::MissionRewardData(std::int32_t type, std::int32_t description, std::int32_t icon,
                                     std::int64_t amount, std::string settings)
    : _name(std::to_string(type)),
      _description(description),
      _icon(icon),
      _currency(type),
      _amount(amount),
      _settings(std::move(settings)) {}

std::string IMissionData::ToString() const {
  return fmt::format("mission {} type {} objective {}", Identifier(), Type(), Objective());
}

MissionData::MissionData() {
  // The objective of this moment decides; setting the objective alone decides nothing.
  _progress.Changed().Subscribe(_derivation, [this](std::int64_t progress) { _isCompleted = progress >= _objective; });
  // Matches a progress of 0 towards an objective of 0. The mission stays completed until the
  // subscription above runs, so setting an objective without publishing a progress leaves it
  // completed.
  _isCompleted.SetSilently(true);
}

MissionData::~MissionData() = default;

// Converted to float before dividing, so 3 of 10 gives 0.3 rather than an integer 0. The ratio is
// not clamped: 15 of 10 gives 1.5.
float MissionData::GetProgress() { return static_cast<float>(*_progress) / static_cast<float>(_objective); }

// Goes by the status that was set, not by IsCompleted(), which follows the progress; the two can
// differ.
bool MissionData::IsMissionFinishedOrCompleted() const {
  return _status == MissionState::Completed || _status == MissionState::Collected;
}

// Uses find, so asking about an unknown clansman adds no entry. Sub-missions are added
// recursively: 5 here with 3 and 2 below gives 10.
std::int64_t MissionData::GetContribution(std::int64_t clansmanId) {
  const auto own = _contributions.find(clansmanId);
  std::int64_t total = own != _contributions.end() ? own->second : 0;
  for (const MissionPtr& sub : _subMissionDatas) total += sub->GetContribution(clansmanId);
  return total;
}

// Progress published later no longer changes IsCompleted(), which keeps its last value.
void MissionData::Dispose() { _derivation.End(); }

std::string IMissionGroupData::ToString() const {
  // MissionDataList() exists only as a non-const function; the cast serves just to read the size.
  return fmt::format("id:{} type:{} mission_count:{}", GroupId(), EnumName(GroupType()),
                     const_cast<IMissionGroupData*>(this)->MissionDataList().size());
}

MissionGroupData::MissionGroupData(std::int64_t groupId, MissionsGroupType groupType, std::int64_t updateTimestamp)
    : _periodTimers(std::make_unique<Platform::Scope>()),
      _groupId(groupId),
      _groupType(groupType),
      _updateTimestamp(updateTimestamp) {}

MissionGroupData::~MissionGroupData() = default;

void MissionGroupData::AddMissionDataToList(MissionPtr missionData) {
  _missionDataList.push_back(missionData);
  const std::int64_t endOfLife = *missionData->EndOfLifeTimestamp();
  // An open mission sets the timestamp when none is stored, when the stored one has passed, or
  // when it ends sooner: with 4000 stored and still ahead, an end of 3000 replaces it and 6000
  // does not.
  if (!*missionData->IsCompleted() &&
      (_updateTimestamp == 0 || _updateTimestamp < Timers::Epoch::Current() || endOfLife < _updateTimestamp)) {
    _updateTimestamp = endOfLife;
    return;
  }
  const bool allCompleted =
      std::ranges::all_of(_missionDataList, [](const MissionPtr& mission) { return *mission->IsCompleted(); });
  // With no open mission in the list, the nearest end of life still ahead counts, or 0 when there
  // is none.
  if (allCompleted) _updateTimestamp = MissionExtensions::GetUpdateTimestamp(_missionDataList);
}

void MissionGroupData::SetPeriod(UtcTime startDate, UtcTime endDate) {
  if (endDate < startDate) {
    _isActive = false;
    CVLog::LogError(LogType::MissionsCore, "Invalid period: {0}({1}) < {2}({3})", "endDate", ToUnixSeconds(endDate),
                    "startDate", ToUnixSeconds(startDate));
    return;
  }
  _startDate = startDate;
  _endDate = endDate;
  const std::int64_t now = Timers::Epoch::Current();
  const std::int64_t start = ToUnixSeconds(startDate);
  const std::int64_t end = ToUnixSeconds(endDate);
  // Both bounds are exclusive: with now at 100, a period from 50 to 200 is active at once, while
  // one starting at 100 waits for the start timer.
  _isActive = start < now && end > now;

  // Replacing the scope drops the timers of an earlier period, which would otherwise switch the
  // flag at the old times.
  _periodTimers = std::make_unique<Platform::Scope>();
  // Unscaled and absolute; a time that has passed fires at the next update, the start before the end.
  const auto delay = [now](std::int64_t at) { return Seconds(std::max<std::int64_t>(0, at - now)); };
  After(delay(start), {*_periodTimers, [this] { _isActive = true; }}, TimeKind::Unscaled);
  After(delay(end), {*_periodTimers, [this] { _isActive = false; }}, TimeKind::Unscaled);
}

void MissionGroupData::ForceExpire() {
  // The timers go first: a start still pending would make the group active again.
  _periodTimers = std::make_unique<Platform::Scope>();
  _isActive = false;
}

MissionServiceModel::MissionServiceModel() {
  CVLog::Log(LogType::MissionsCore, LogLevel::Debug, "[MISSIONS] {0} created", "MissionServiceModel");
}

void MissionServiceModel::UpdateUnclaimedRewardCount() {
  std::int32_t count = 0;
  for (const MissionGroupPtr& group : _missionGroupDataList) {
    for (const MissionPtr& mission : group->MissionDataList()) {
      if (*mission->IsCompleted() && !*mission->IsCollected()) ++count;
    }
  }
  // Published once from a local count, so observers see no intermediate values. Sub-missions are
  // not counted.
  _unclaimedRewardCount = count;
}

void MissionServiceModel::Dispose() {
  for (const MissionGroupPtr& group : _missionGroupDataList) group->ForceExpire();
  OnDispose();
}

void MissionServiceModel::Clear() {
  _missionGroupDataList.clear();
  _unclaimedRewardCount = 0;
  _updateMissionsTimestamp = 0;
}

namespace MissionExtensions {

std::int32_t GetUpdateTimestamp(const std::vector<MissionPtr>& missions) {
  const std::int64_t now = Timers::Epoch::Current();
  std::int32_t earliest = 0;
  for (const MissionPtr& mission : missions) {
    const std::int32_t end = *mission->EndOfLifeTimestamp();
    // An earliest of 0 stands for none found yet: with now at 100, ends of 90, 300 and 200 give
    // 200.
    if (end > now && (earliest == 0 || end < earliest)) earliest = end;
  }
  return earliest;
}

std::int64_t GetUpdateTimestamp(const MissionGroups& groups) {
  const std::int64_t now = Timers::Epoch::Current();
  std::int64_t earliest = 0;
  for (const MissionGroupPtr& group : groups) {
    const std::int64_t end = ToUnixSeconds(group->EndDate());
    if (end > now && (earliest == 0 || end < earliest)) earliest = end;
  }
  return earliest;
}

MissionGroupPtr GetGroupWithSoughtMission(const MissionGroups& groups, const MissionPredicate& predicate) {
  for (const MissionGroupPtr& group : groups) {
    // Looks at missions but not at their sub-missions, so a sub-mission that
    // GetMissionDataByPredicate() finds may have no group here. Null groups are passed over.
    if (group && std::ranges::any_of(group->MissionDataList(), predicate)) return group;
  }
  return nullptr;
}

MissionPtr GetMissionDataByPredicate(const MissionGroups& groups, const MissionPredicate& predicate) {
  for (const MissionGroupPtr& group : groups) {
    if (!group || group->MissionDataList().empty()) continue;
    const auto& missions = group->MissionDataList();
    if (const auto found = std::ranges::find_if(missions, predicate); found != missions.end()) return *found;
    // Sub-missions are searched one level deep, and only after no mission of this group has
    // matched.
    for (const MissionPtr& mission : missions) {
      const auto& subs = mission->SubMissionDatas();
      if (const auto found = std::ranges::find_if(subs, predicate); found != subs.end()) return *found;
    }
  }
  return nullptr;
}

}  // namespace MissionExtensions

}  // namespace CV::Framework::Missions::Core
