/*
 * Builds the ordered list of missions for a popup, and holds the parts of a row's model and reward
 * slot that need no template. OrderedMissions gathers and pads the groups' missions, and GroupOf
 * leads from a mission back to its group. A row's model takes its mission from the parameters and
 * keeps the last shown progress in the preferences, under a key made from the mission's id.
 */
#include "missions/ui/MissionListItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/logging/CVLog.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Numbers.h"

namespace CV::Framework::Missions::Core::UI {
namespace {

/// Collected at once, and so without buttons; it lives until the group ends. None without an end.
void AddPlaceholders(const MissionGroupPtr& group, int count, std::vector<MissionPtr>& missions) {
  const auto end = static_cast<std::int32_t>(ToUnixSeconds(group->EndDate()));
  if (end < 1) return;
  for (int i = 0; i < count; ++i) {
    auto placeholder = std::make_shared<MissionData>();
    placeholder->SetIdentifier(end + Random::Range(0, 10000));
    placeholder->IsCollected() = true;
    placeholder->EndOfLifeTimestamp() = end;
    missions.push_back(std::move(placeholder));
  }
}

}  // namespace

std::vector<MissionPtr> OrderedMissions(const MissionGroups& groups, bool fillWithEmptyMissions) {
  std::vector<MissionPtr> all;
  for (const MissionGroupPtr& group : groups) {
    const auto& missions = group->MissionDataList();
    all.insert(all.end(), missions.begin(), missions.end());
    if (!fillWithEmptyMissions) continue;
    const auto count = static_cast<int>(missions.size());
    // The count comes from the group's own list, so placeholders go only into the result. With a
    // minimum of 3, one mission gets 2 placeholders, while five give -2 and the loop adds none.
    AddPlaceholders(group, count > 0 ? group->MinActiveMissionsAtOnce() - count : group->MaxActiveMissionsAtOnce(),
                    all);
  }
  std::vector<MissionPtr> ordered;
  const auto pass = [&](auto&& keep) {
    for (const MissionPtr& mission : all) {
      if (keep(*mission)) ordered.push_back(mission);
    }
  };
  // The three conditions exclude each other and cover every case, so each mission lands in the
  // result once, and model order holds within a pass.
  pass([](IMissionData& mission) { return *mission.IsCompleted() && !*mission.IsCollected(); });
  pass([](IMissionData& mission) { return !*mission.IsCompleted(); });
  pass([](IMissionData& mission) { return *mission.IsCompleted() && *mission.IsCollected(); });
  return ordered;
}

MissionGroupPtr GroupOf(const MissionGroups& groups, const MissionPtr& mission) {
  // Compares pointers, not identifiers: a placeholder, or another object with the same id, belongs
  // to no group.
  const auto found = std::ranges::find_if(
      groups, [&](const MissionGroupPtr& group) { return std::ranges::count(group->MissionDataList(), mission) > 0; });
  return found != groups.end() ? *found : nullptr;
}

void MissionListItemModel::SetParameters(
    const std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters>& parameters) {
  // Parameters of another kind, or null, leave the current mission in place.
  if (const auto data = std::dynamic_pointer_cast<IMissionListItemData>(parameters))
    CachedMissionData = data->MissionData();
}

bool MissionListItemModel::IsDeleteMissionAvailable() const {
  return CachedMissionData && *CachedMissionData->DeleteAvailable();
}

std::int64_t MissionListItemModel::PreviousProgress() const {
  if (!CachedMissionData) return 0;
  const std::string key = fmt::format(PreviousMissionProgressKeyTemplate, CachedMissionData->Identifier());
  // Text that is not a number counts as 0.
  const std::int64_t stored = TryParse<std::int64_t>(Preferences::GetString(key)).value_or(0);
  // Stored 7 against a current 3 gives 0, stored 3 against 7 gives 3, where the row's animation
  // then starts.
  return stored > *CachedMissionData->Progress() ? 0 : stored;
}

void MissionListItemModel::SetPreviousProgress() const {
  if (!CachedMissionData) return;
  Preferences::SetString(fmt::format(PreviousMissionProgressKeyTemplate, CachedMissionData->Identifier()),
                         std::to_string(*CachedMissionData->Progress()));
}

void MissionListItemModel::SetMissionRewards(std::vector<MissionRewardPtr> rewards) {
  // Stored before the event, so listeners that read the model see the new rewards.
  MissionRewards = std::move(rewards);
  OnMissionRewardsUpdateEvent.Raise(MissionRewards);
}

void MissionReward::SetReward(const MissionRewardPtr& reward) {
  // SetConfig has to come first: without a table no reward is found, and the slot is logged and
  // hidden. A null reward hides it without a log.
  const auto* entry = reward && _rewardSettings != nullptr ? _rewardSettings->Find(reward->Currency()) : nullptr;
  if (reward && entry == nullptr)
    CVLog::LogError(LogType::MissionsCoreUI, "Config not contains reward with id {0}", reward->Currency());
  GetNode().SetActive(entry != nullptr);
  if (entry == nullptr) return;
  _rewardImage->SetSprite(Sprite::Load(entry->Sprite));
  _rewardAmountTextField->SetText(fmt::format(fmt::runtime(GetAmountTemplate()), reward->Amount()));
}

}  // namespace CV::Framework::Missions::Core::UI
