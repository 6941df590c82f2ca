/*
 * Joins the server's separate lists by id and builds client groups from them. For each phase the
 * facade finds the server group, picks converters by its type, gets or makes the client group and
 * has the mission converter build a mission from each link, which in turn calls the reward
 * converter. The steps share one MissionDataConverterModel: earlier ones set the pointers that
 * later ones read, so their order matters. Those pointers aim into the message, which must stay
 * alive and unchanged until the conversion returns. A phase without its group, or a link without
 * its state or template, is logged and skipped while the rest goes on.
 */
#include "missions/service/MissionConversion.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/container/Container.h"

namespace CV::Framework::Missions::Core {
namespace {

// Drops the empty entries, so that later searches can dereference without a check. The pointers
// aim into the given list and keep its order; an absent list gives an empty vector.
template <class T>
std::vector<const T*> PresentOf(const Nio::List<std::optional<T>>& list) {
  std::vector<const T*> present;
  for (const auto& entry : Nio::OrEmpty(list)) {
    if (entry) present.push_back(&*entry);
  }
  return present;
}

// Two passes make an exact match win over an `Unknown` default wherever each is bound: with the
// default first and a Daily converter second, a Daily group still gets the Daily one. Among
// several of the same type the first bound wins. The result is null when neither pass finds one,
// so callers must check it.
template <class Converters>
typename Converters::value_type Choose(const Converters& converters, MissionsGroupType groupType) {
  for (const auto& converter : converters) {
    if (converter->ConverterMissionGroupType() == groupType) return converter;
  }
  for (const auto& converter : converters) {
    if (converter->ConverterMissionGroupType() == MissionsGroupType::Unknown) return converter;
  }
  return nullptr;
}

// Null when no template has the id; the pointer aims into the message's own list.
const Nio::Mission* TemplateOf(const MissionDataConverterModel& model, std::int64_t id) {
  if (model.Missions == nullptr) return nullptr;
  const auto found = std::ranges::find(*model.Missions, id, &Nio::Mission::id);
  return found != model.Missions->end() ? &*found : nullptr;
}

const Nio::MissionReward* RewardOf(const MissionDataConverterModel& model, std::int64_t id) {
  const auto found = std::ranges::find_if(model.Rewards, [id](const auto* reward) { return reward->id == id; });
  return found != model.Rewards.end() ? *found : nullptr;
}

// A template without a known sub-mission, or without a state for it, stands for itself.
const Nio::Mission& FirstSubMission(const MissionDataConverterModel& model) {
  return model.SubMissions.empty() ? *model.Mission : *model.SubMissions.front();
}

// Needs model.MissionData and model.Mission set; FillMissionGroupData does that before it calls a
// setter that ends up here.
const Nio::SMissions::MissionData& FirstSubMissionState(const MissionDataConverterModel& model) {
  return model.SubMissionDatas.empty() ? *model.MissionData : *model.SubMissionDatas.front();
}

}  // namespace

// The range check comes before the cast, so 0, 8 and negative codes become `Unknown` and fall to
// the default converters.
MissionsGroupType ToGroupType(std::int32_t code) {
  return code >= 1 && code <= 7 ? static_cast<MissionsGroupType>(code) : MissionsGroupType::Unknown;
}

// The number is padded to five digits: 42 gives "mission_title_00042".
std::string DefaultLocalizationKeyProvider::GetMissionNameKey(std::int32_t nameId) const {
  return fmt::format(MissionTitleTemplate, nameId);
}

std::string DefaultLocalizationKeyProvider::GetMissionDescriptionKey(std::int32_t descriptionId) const {
  return fmt::format(MissionDescriptionTemplate, descriptionId);
}

// Phases with the same group id share one client group: the later phase overwrites the counts and
// the period, while the missions of both gather in the group. PhaseData and ServerGroup must be
// set beforehand.
MissionGroupPtr GroupConverter::GetMissionGroupData(MissionGroups& missionGroupList, MissionDataConverterModel& model) {
  const Nio::MissionGroupPhaseData& phase = *model.PhaseData;
  const Nio::MissionGroup& group = *model.ServerGroup;
  MissionGroupPtr target;
  for (const MissionGroupPtr& candidate : missionGroupList) {
    if (candidate->GroupId() == phase.groupId) target = candidate;
  }
  // The one-argument overload just creates the object. The fields below are filled for new and
  // found groups alike, so an override can return its own class without repeating them.
  if (!target) missionGroupList.push_back(target = GetMissionGroupData(model));

  target->SetMissionAlreadySkippedCount(phase.missionsSkipped);
  target->SetMaxMissionSkipCount(group.maxSkippedMissionsPerPhase);
  target->SetMinActiveMissionsAtOnce(group.minActiveMissions);
  target->SetMaxActiveMissionsAtOnce(group.maxActiveMissions);
  target->SetPeriod(FromUnixSeconds(phase.startDate), FromUnixSeconds(phase.endDate));
  // Runs last, so an override sees the filled fields and can replace them.
  OnFillMissionGroupFields(target, model);
  return target;
}

MissionGroupPtr GroupConverter::GetMissionGroupData(MissionDataConverterModel& model) {
  return std::make_shared<MissionGroupData>(model.PhaseData->groupId, model.GroupType, model.PhaseData->endDate);
}

MissionConverter::MissionConverter(std::shared_ptr<ILocalizationKeyProvider> keys)
    : _keys(keys ? std::move(keys) : std::make_shared<DefaultLocalizationKeyProvider>()) {}

// Builds one mission from a link: finds its state and template, gathers the sub-missions, runs the
// setters, then the rewards, and adds the result to ClientGroupData, which must be set. On either
// early return the group gets no mission from this link.
void MissionConverter::FillMissionGroupData(const Nio::MissionGroupData& groupData, MissionDataConverterModel& model) {
  const auto& states = *model.MissionDatas;
  // Both ids must match, because the mission id alone doesn't tell two links to the same template
  // apart: link 31 to mission 5 takes the state with groupLogId 31 and missionId 5, not the one
  // with 30 and 5.
  const auto state = std::ranges::find_if(states, [&](const Nio::SMissions::MissionData& candidate) {
    return candidate.groupLogId == groupData.id && candidate.missionId == groupData.missionId;
  });
  if (state == states.end())
    return CVLog::LogError(LogType::MissionsCore, "Couldn't find mission data with mission id {0}",
                           groupData.missionId);
  model.MissionData = &*state;
  model.Mission = TemplateOf(model, groupData.missionId);
  if (model.Mission == nullptr)
    return CVLog::LogError(LogType::MissionsCore, "Couldn't find mission template {0}", groupData.missionId);

  // The model is reused for every link of the message; without clearing, this mission would take
  // its type, icon and progress from the previous mission's sub-mission.
  model.SubMissions.clear();
  model.SubMissionDatas.clear();
  for (const std::int64_t id : Nio::OrEmpty(model.Mission->submissions)) {
    const Nio::Mission* sub = TemplateOf(model, id);
    // An unknown sub-mission is left out without a log, and the others keep their order.
    if (sub == nullptr) continue;
    model.SubMissions.push_back(sub);
    for (const Nio::SMissions::MissionData& subState : states) {
      // The log id ties a state to this run of the main mission, as another main mission may use
      // the same sub-mission template.
      if (subState.missionId == id && subState.mainMissionLogId == model.MissionData->mainMissionLogId)
        model.SubMissionDatas.push_back(&subState);
    }
  }

  // The class is chosen by the main template's source type, while SetType below stores that of the
  // first sub-mission.
  const MissionPtr mission = GetMissionDataByMissionType(model.Mission->sourceType);
  SetIdentifier(mission, model);
  SetType(mission, model);
  SetEndOfLifeTimestamp(mission, model);
  SetIcon(mission, model);
  SetStake(mission, model);
  SetProgress(mission, model);
  SetName(mission, model);
  SetDescription(mission, model);
  SetDeletePossibility(mission, model);
  // Comes after the common setters, so it can override them, and before the rewards, so a reward
  // converter can read the fields it sets.
  OnSetMissionFields(mission, model);

  // Must follow SetProgress, since the reward step reads IsCompleted to decide IsCollected.
  // Without a reward converter the mission is still added, just without rewards.
  if (const auto rewards = _converterHolder->GetRewardConverter(model.ClientGroupData->GroupType()))
    rewards->FillMissionRewardFields(mission, model);
  // Added once its fields are filled, so the group doesn't receive a half-built mission.
  model.ClientGroupData->AddMissionDataToList(mission);
  OnFillMissionGroupData(model.ClientGroupData, mission);
}

// The main mission's log id, the same one that ties sub-mission states and reward grants to this
// mission.
void MissionConverter::SetIdentifier(const MissionPtr& mission, MissionDataConverterModel& model) {
  mission->SetIdentifier(model.MissionData->mainMissionLogId);
}

// Every mission of a phase ends with the phase.
void MissionConverter::SetEndOfLifeTimestamp(const MissionPtr& mission, MissionDataConverterModel& model) {
  mission->EndOfLifeTimestamp() = model.PhaseData->endDate;
}

// Type, icon and progress come from the first sub-mission; stake, texts and the permission to skip
// come from the main template.
void MissionConverter::SetType(const MissionPtr& mission, MissionDataConverterModel& model) {
  mission->SetType(FirstSubMission(model).sourceType);
}

void MissionConverter::SetIcon(const MissionPtr& mission, MissionDataConverterModel& model) {
  mission->SetIconAssetName(std::to_string(FirstSubMission(model).icon));
}

void MissionConverter::SetStake(const MissionPtr& mission, MissionDataConverterModel& model) {
  mission->SetMinStake(model.Mission->minStake);
  mission->SetMaxStake(model.Mission->maxStake);
}

// The objective must be set before the progress, because the notification of the progress is what
// judges completion.
void MissionConverter::SetProgress(const MissionPtr& mission, MissionDataConverterModel& model) {
  mission->SetObjective(static_cast<std::int32_t>(static_cast<std::uint32_t>(FirstSubMission(model).targetValue)));
  // Forced, so that IsCompleted is judged against the new objective even when the progress is 0.
  mission->Progress().SetAndForceNotify(static_cast<std::int32_t>(FirstSubMissionState(model).value));
}

void MissionConverter::SetName(const MissionPtr& mission, MissionDataConverterModel& model) {
  mission->SetNameKey(_keys->GetMissionNameKey(model.Mission->name));
}

void MissionConverter::SetDescription(const MissionPtr& mission, MissionDataConverterModel& model) {
  mission->SetDescriptionKey(_keys->GetMissionDescriptionKey(model.Mission->description));
}

void MissionConverter::SetDeletePossibility(const MissionPtr& mission, MissionDataConverterModel& model) {
  mission->SetIsDeleteAllowed(model.Mission->canBeSkipped);
  mission->DeleteAvailable() = model.Mission->canBeSkipped;
}

MissionPtr MissionConverter::GetMissionDataByMissionType(std::int32_t) { return std::make_shared<MissionData>(); }

// Finds the reward definition, has the filler turn it into the mission's list, then looks for a
// grant that waits to be collected. Expects the progress to be set already.
void RewardConverter::FillMissionRewardFields(const MissionPtr& mission, MissionDataConverterModel& model) {
  const Nio::Mission* rewarded = model.Mission;
  const Nio::SMissions::MissionData* state = model.MissionData;
  const Nio::MissionReward* reward = RewardOf(model, rewarded->rewardId);
  // The main template's reward has priority. Failing that, the first sub-mission's is used, and
  // template and state switch with it, so that the expiration time and the grant belong to the
  // same mission as the reward. If neither has one, the filler gets null with the main template.
  if (reward == nullptr && !model.SubMissions.empty()) {
    if (const Nio::MissionReward* subReward = RewardOf(model, model.SubMissions.front()->rewardId)) {
      reward = subReward;
      rewarded = model.SubMissions.front();
      if (!model.SubMissionDatas.empty()) state = model.SubMissionDatas.front();
    }
  }
  mission->SetRewardExpirationTime(rewarded->rewardExpirationTime);
  _rewardsFiller->FillRewards(mission, *rewarded, reward);

  // A grant with mission id 0 stands for the whole main mission. For a state with log id 70 and
  // mission 5, grants (70, 0) and (70, 5) match, (70, 6) and (71, 5) don't; the first match is
  // taken.
  const auto grant = std::ranges::find_if(model.RewardDataList, [state](const Nio::MissionRewardData* candidate) {
    return candidate->mainMissionLogId == state->mainMissionLogId &&
           (candidate->missionId == 0 || candidate->missionId == state->missionId);
  });
  if (grant != model.RewardDataList.end()) {
    mission->RewardId() = (*grant)->id;
    mission->SetRewardExpirationDate((*grant)->expirationDate);
  }
  // Completed without a grant waiting counts as collected.
  mission->IsCollected() = *mission->IsCompleted() && *mission->RewardId() == 0;
}

std::shared_ptr<IGroupConverter> ConverterHolder::GetGroupConverter(MissionsGroupType groupType) const {
  return Choose(_groupConverters.Get(), groupType);
}

std::shared_ptr<IMissionConverter> ConverterHolder::GetMissionConverter(MissionsGroupType groupType) const {
  return Choose(_missionConverters.Get(), groupType);
}

std::shared_ptr<IRewardConverter> ConverterHolder::GetRewardConverter(MissionsGroupType groupType) const {
  return Choose(_rewardConverters.Get(), groupType);
}

// A missing link list gives nullopt, which differs from a present but empty one: that still yields
// the groups, without missions.
std::optional<MissionGroups> MissionDataConverterFacade::ConvertMissionsSync(const Nio::SMissions& sync) {
  CVLog::Log(LogType::MissionsCore, LogLevel::Debug, "[MISSIONS] MissionDataConverter.ConvertMissionsSync() begin");
  if (!sync.groupData) {
    CVLog::Log(LogType::MissionsCore, LogLevel::Debug,
               "[MISSIONS] MissionDataConverter.ConvertMissionsSync() sync?.groupData == null");
    return std::nullopt;
  }
  MissionGroups result;
  MissionDataConverterModel model{.Missions = &Nio::OrEmpty(sync.missions),
                                  .MissionDatas = &Nio::OrEmpty(sync.missionData),
                                  .RewardDataList = PresentOf(sync.rewardData),
                                  .Rewards = PresentOf(sync.rewards)};
  const auto groups = PresentOf(sync.groups);
  for (const Nio::MissionGroupPhaseData& phase : Nio::OrEmpty(sync.groupPhaseData)) {
    // PhaseData, ServerGroup and GroupType are set anew for each phase before a converter reads
    // them.
    model.PhaseData = &phase;
    const auto group =
        std::ranges::find_if(groups, [&](const auto* candidate) { return candidate->id == phase.groupId; });
    if (group == groups.end()) {
      CVLog::LogError(LogType::MissionsCore, "Couldn't find mission group with id {0}", phase.groupId);
      continue;
    }
    model.ServerGroup = *group;
    model.GroupType = ToGroupType((*group)->type);
    const auto groupConverter = _converterHolder->GetGroupConverter(model.GroupType);
    // A type with neither its own nor a default group converter is left out of the result.
    if (!groupConverter) continue;
    model.ClientGroupData = groupConverter->GetMissionGroupData(result, model);

    bool hasLinks = false;
    const auto missionConverter = _converterHolder->GetMissionConverter(model.GroupType);
    for (const Nio::MissionGroupData& link : *sync.groupData) {
      if (link.groupPhaseLogId != phase.id) continue;
      // Set before the mission is converted, so a phase whose links all fail, or that has no
      // mission converter, doesn't count as empty.
      hasLinks = true;
      if (missionConverter) missionConverter->FillMissionGroupData(link, model);
    }
    // Lets a group converter react to a phase without links; the framework's own does nothing
    // here.
    if (!hasLinks) groupConverter->FillGroupWithEmptyGroupData(model);
  }

  std::string described;
  for (const MissionGroupPtr& group : result) described += (described.empty() ? "" : ";") + group->ToString();
  CVLog::Log(LogType::MissionsCore, LogLevel::Debug,
             "[MISSIONS] MissionDataConverter.ConvertMissionsSync() result groups {0}", described);
  return result;
}

// Converts a single group with at most one mission. Null means that the group, its phase or a
// group converter is missing; a group without a mission means that the link is absent or couldn't
// be converted. RewardDataList stays empty, so no grant is matched here.
MissionGroupPtr MissionDataConverterFacade::ConvertMissionInfoSync(const Nio::SMissionInfo& sync) {
  if (!sync.group || !sync.groupPhaseData) return nullptr;
  MissionDataConverterModel model{.PhaseData = &*sync.groupPhaseData,
                                  .ServerGroup = &*sync.group,
                                  .Missions = &Nio::OrEmpty(sync.missions),
                                  .MissionDatas = &Nio::OrEmpty(sync.missionData),
                                  .GroupType = ToGroupType(sync.group->type),
                                  .Rewards = PresentOf(sync.rewards)};
  const auto groupConverter = _converterHolder->GetGroupConverter(model.GroupType);
  if (!groupConverter) return nullptr;
  // An empty list makes the converter create a new group. The list is dropped at the end, while
  // the returned pointer keeps the group alive.
  MissionGroups found;
  model.ClientGroupData = groupConverter->GetMissionGroupData(found, model);
  if (sync.groupData) {
    if (const auto missionConverter = _converterHolder->GetMissionConverter(model.GroupType))
      missionConverter->FillMissionGroupData(*sync.groupData, model);
  }
  return model.ClientGroupData;
}

// The three family converters bound here report `Unknown` and so act as defaults; one that reports
// a group's own type is preferred to them, even if bound later.
void MissionDataConverterInstaller::InstallBindings(Container& container) {
  container.Bind<MissionDataConverterFacade>();
  container.Bind<ConverterHolder>();
  container.Bind<GroupConverter>();
  container.Bind<MissionConverter>();
  container.Bind<RewardConverter>();
}

}  // namespace CV::Framework::Missions::Core
