/*
 * Plays the server for the missions tests: a test describes missions as short rows, which become
 * the linked records of a server message, and then looks the results up in the model by log id.
 * List() builds a whole list and Info() cuts the message for one new mission out of such a list,
 * so both speak of the same group and phase. The constructor only binds. A derived fixture has to
 * call Services->Start() and then SignIn(), since the game's service ignores a list that comes
 * earlier. What the client sends gathers on the server until Sent() takes it away.
 */
#pragma once

#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "missions/daily/DailyMissions.h"
#include "missions/service/MissionHandlers.h"
#include "missions/service/MissionService.h"
#include "support/PlayerFixture.h"

namespace Testing {

namespace Core = CV::Framework::Missions::Core;
using Plumtide::Services::Missions::PTDMissionData;

/// One mission of a daily list, as the server describes it.
struct MissionRow {
  // Becomes the mission's identifier in the model, and the other ids of its records are derived
  // from it.
  std::int64_t LogId = 0;
  // Kinds 8 and 12 read their giver out of SourceKey, while the default kind 2 takes it from Icon.
  std::int32_t Type = 2;
  std::int64_t Objective = 10;
  // At or above the objective the mission reads completed. If it has no grant either, it reads as
  // already collected.
  std::int64_t Progress = 0;
  std::int64_t SourceKey = 45506;
  /// The giver, for kinds that do not name one in their key.
  std::int32_t Icon = 661;
  bool CanBeSkipped = true;
  /// A grant of the reward, which makes a completed mission claimable.
  std::int64_t GrantId = 0;
  // Seconds from now, turned into a point in time by Describe(). A 0 is sent as 0, not as the
  // present moment.
  std::int32_t GrantExpiresIn = 0;
  /// 0 gives coins; another a shop bundle.
  std::int64_t RewardBundle = 0;
};

/// The game's missions service, or another that `install` binds, with the missions' handlers, against a server that
/// the test plays.
struct MissionFixture : PlayerFixture {
  static constexpr std::int64_t GroupId = 1;
  static constexpr std::int64_t PhaseId = 10;
  static constexpr std::int64_t CoinsReward = 7;
  static constexpr std::int64_t BundleReward = 8;

  // A plain function is passed in because this runs before the derived fixture exists, when a
  // virtual call would not reach an override there.
  explicit MissionFixture(void (*install)(Container&) = Plumtide::Services::Missions::BindMissionService) {
    Services->Bind<CV::Framework::Core::Timers::TimerPool>();
    install(*Services);
    Core::BindMissionHandlers(*Services);
  }

  void SignIn() { Deliver(Core::LoginOkSync()); }

  /// The frames that have gone to the server since the last call.
  Bytes Sent() {
    Bytes bytes;
    // The exchange empties the server's queue and hands the old messages to the loop, so each call
    // returns only what was sent since the one before.
    for (const Nio::MsgPtr& message : std::exchange(Server->Sent, {}))
      std::ranges::copy(Nio::EncodeFrame(*message), std::back_inserter(bytes));
    return bytes;
  }

  Nio::SMissions List(const std::vector<MissionRow>& rows, int skipped = 0) const {
    Nio::SMissions list;
    // A set gameId marks the list as belonging to a game. A default message without one counts as
    // global and leaves the held groups alone.
    list.gameId = 45;
    list.groups = {{Nio::MissionGroup{.id = GroupId,
                                      .gameId = 45,
                                      .type = 1,
                                      .minActiveMissions = 3,
                                      .maxActiveMissions = 3,
                                      .maxSkippedMissionsPerPhase = 2}}};
    // The phase reaches an hour to either side of now, so it is running when the list arrives, and
    // its end becomes the time of the next change.
    const auto now = static_cast<std::int32_t>(Timers::Epoch::Current());
    list.groupPhaseData = {{{.id = PhaseId,
                             .groupId = GroupId,
                             .startDate = now - 3600,
                             .endDate = now + 3600,
                             .missionsSkipped = skipped}}};
    list.rewards = {{Nio::MissionReward{.id = CoinsReward, .type = Nio::MissionReward::Type::coins},
                     Nio::MissionReward{.id = BundleReward, .type = Nio::MissionReward::Type::gameShopProduct}}};
    // These lists are absent until emplaced, and Describe() pushes into them without a check. An
    // empty set of rows therefore still sends lists that are present but empty.
    list.missions.emplace();
    list.missionData.emplace();
    list.groupData.emplace();
    list.rewardData.emplace();
    for (const MissionRow& row : rows) Describe(list, row);
    return list;
  }

  static void Describe(Nio::SMissions& list, const MissionRow& row) {
    // Log id 1 gives main template 501, its part 901 and group link 101. The ids of templates stay
    // distinct as long as no two log ids in a list differ by exactly 400.
    const std::int64_t main = 500 + row.LogId;
    const std::int64_t sub = 900 + row.LogId;
    const std::int64_t link = 100 + row.LogId;
    Nio::Mission mainTemplate{.id = main,
                              .name = 7,
                              .description = static_cast<std::int32_t>(row.LogId),
                              .icon = row.Icon,
                              .canBeSkipped = row.CanBeSkipped,
                              .rewardId = row.RewardBundle != 0 ? BundleReward : CoinsReward,
                              .rewardValue = row.RewardBundle != 0 ? row.RewardBundle : 250,
                              .sourceType = row.Type};
    // Ties the two templates together: the main one holds texts, giver and reward, its part holds
    // the objective, the source key and the icon that is shown.
    mainTemplate.submissions = std::vector<std::int64_t>{sub};
    Nio::Mission subTemplate{.id = sub, .icon = 3, .targetValue = row.Objective, .sourceType = row.Type};
    subTemplate.sourceKeys.emplace();
    subTemplate.sourceKeys->insert(row.SourceKey);
    list.missions->push_back(mainTemplate);
    list.missions->push_back(subTemplate);
    list.missionData->push_back({.missionId = main, .mainMissionLogId = row.LogId, .groupLogId = link});
    // The progress is carried by the part's record alone. Both records name the same main log id,
    // by which they are joined into one mission.
    list.missionData->push_back(
        {.missionId = sub, .mainMissionLogId = row.LogId, .groupLogId = link, .value = row.Progress});
    list.groupData->push_back({.id = link, .groupPhaseLogId = PhaseId, .missionId = main});
    if (row.GrantId != 0) {
      const auto expires = row.GrantExpiresIn != 0 ? Timers::Epoch::Current() + row.GrantExpiresIn : 0;
      list.rewardData->push_back(Nio::MissionRewardData{
          .id = row.GrantId, .mainMissionLogId = row.LogId, .expirationDate = static_cast<std::int32_t>(expires)});
    }
  }

  /// The mission and its updates, as 254 and 277 bring a new one.
  Nio::SMissionInfo Info(const MissionRow& row) const {
    // Built from a list of one row, so index 0 below is that row's. A grant in the row is not
    // copied over, since the message is filled without reward data.
    const Nio::SMissions list = List({row});
    Nio::SMissionInfo info;
    info.group = (*list.groups)[0];
    info.groupPhaseData = (*list.groupPhaseData)[0];
    info.groupData = (*list.groupData)[0];
    info.missions = list.missions;
    info.rewards = list.rewards;
    info.missionData = list.missionData;
    return info;
  }

  static Nio::SMissionUpdate Updates(std::vector<Nio::MissionUpdate> updates) {
    Nio::SMissionUpdate message;
    message.updates = std::move(updates);
    return message;
  }

  Core::IDailyMissionServiceModel& Model() { return Get<Core::IDailyMissionServiceModel>(); }
  Core::IDailyMissionService& Missions() { return Get<Core::IDailyMissionService>(); }
  // Throws std::out_of_range when no group is held, so a test that may have lost its last group
  // should use HeldIds() instead.
  std::vector<Core::MissionPtr>& Held() { return Model().MissionGroupDataList().at(0)->MissionDataList(); }

  // Keeps the order of groups and of missions within them, so comparing the result also checks
  // positions.
  std::vector<std::int64_t> HeldIds() {
    std::vector<std::int64_t> ids;
    for (const auto& group : Model().MissionGroupDataList()) {
      for (const auto& mission : group->MissionDataList()) ids.push_back(mission->Identifier());
    }
    return ids;
  }

  // Null when no held mission has this id, or when the service stores a type other than
  // PTDMissionData. Tests that use the result directly must name a mission that is held.
  std::shared_ptr<PTDMissionData> Mission(std::int64_t id) {
    for (const auto& group : Model().MissionGroupDataList()) {
      for (const auto& mission : group->MissionDataList()) {
        if (mission->Identifier() == id) return std::dynamic_pointer_cast<PTDMissionData>(mission);
      }
    }
    return nullptr;
  }
};

}  // namespace Testing
