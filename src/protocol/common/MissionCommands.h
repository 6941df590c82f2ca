/*
 * Defines missions, the groups that hold them, their rewards and the player's progress. Templates
 * such as Mission, MissionGroup and MissionReward are kept apart from records such as MissionData
 * and MissionRewardData, which refer to templates by id. SMissions carries these for a game and
 * SMissionInfo for a single group, while SMissionUpdate brings changes as bare numbers. The
 * remaining messages deal with claiming a reward, giving up a mission and giving away components.
 */
#pragma once

// Missions, their groups and rewards, and the player's progress. Dates are Unix times in seconds.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// The template of a main mission or of a sub-mission.
struct Mission {
  enum class Scope { unknown, round, step, tick };
  // The entries are repeated here, and both lists have to match. The enums for missions start with
  // `unknown`, so a value-initialised member reads as unknown and not as a real choice.
  DESCRIBE_NESTED_ENUM(Scope, unknown, round, step, tick)

  enum class Junction { unknown, none, oneByOne, all, any, oneRandom };
  DESCRIBE_NESTED_ENUM(Junction, unknown, none, oneByOne, all, any, oneRandom)

  std::int64_t id = 0;
  std::int32_t name = 0;
  std::int32_t description = 0;
  std::int32_t icon = 0;
  std::int64_t groupId = 0;
  // A sub-mission names its parent here and the parent lists its parts in `submissions`, so the
  // link is held on both sides and the two have to agree.
  std::int64_t parentMissionId = 0;
  std::int32_t duration = 0;
  std::int32_t cooldownPeriod = 0;
  bool canBeFailed = false;
  bool canBeSkipped = false;
  std::int32_t skipCooldown = 0;
  std::int64_t minStake = 0;
  std::int64_t maxStake = 0;
  std::int16_t minCompetitors = 0;
  std::int32_t sortWeight = 0;
  bool individual = false;
  std::int64_t rewardId = 0;
  std::int64_t rewardValue = 0;
  std::int32_t rewardInitialStockAmount = 0;
  std::int64_t fallbackRewardId = 0;
  std::int64_t fallbackRewardValue = 0;
  bool instantReward = false;
  std::int32_t rewardExpirationTime = 0;
  bool recurrent = false;
  Scope scope{};
  std::int64_t targetValue = 0;
  std::int32_t sourceType = 0;
  double contributionCoeff = 0;
  String stakeContributionMultipliers;
  Set<std::int64_t> sourceKeys;
  Junction submissionJunction{};
  List<std::int64_t> submissions;
  std::int32_t minLevel = 0;
  std::int32_t maxLevel = 0;

  // Some gates sit in the middle: below version 1 `instantReward` follows `rewardValue` directly,
  // and below 8 `sourceKeys` follows `contributionCoeff`. SMissions and SMissionInfo both pass 8,
  // which opens all of them.
  WIRE_FIELDS(id, name, description, icon, groupId, parentMissionId, duration, cooldownPeriod, canBeFailed,
              canBeSkipped, skipCooldown, minStake, maxStake, minCompetitors, sortWeight, individual, rewardId,
              rewardValue, Since<1>(rewardInitialStockAmount), Since<1>(fallbackRewardId),
              Since<1>(fallbackRewardValue), instantReward, rewardExpirationTime, recurrent, scope, targetValue,
              sourceType, contributionCoeff, Since<8>(Ascii(stakeContributionMultipliers)), Full(sourceKeys),
              submissionJunction, Full(submissions), Since<2>(minLevel), Since<2>(maxLevel))
};

struct MissionGroup {
  /// Also the values of every `targetType`.
  enum class Target { unknown, team, player, clan };
  // By position, 1 is team, 2 player and 3 clan. As `targetType` is a bare number, an entry put in
  // before the end would change what the numbers mean.
  DESCRIBE_NESTED_ENUM(Target, unknown, team, player, clan)

  enum class Picker { unknown, sorted, random, randomSorted, weightedRandom, weightedRandomSorted, trigger };
  DESCRIBE_NESTED_ENUM(Picker, unknown, sorted, random, randomSorted, weightedRandom, weightedRandomSorted, trigger)

  enum class Timer { unknown, global, individual, globallyIndividual };
  DESCRIBE_NESTED_ENUM(Timer, unknown, global, individual, globallyIndividual)

  /// The values of `type`, which travels as a number.
  enum class Type { unknown, daily, weekly, event, road, clan, team, teamDaily, evolvingRoad };
  // Counting from 0, a `type` of 1 is daily, 4 road and 8 evolvingRoad. A number outside 0 to 8
  // has no entry, so check the range before casting.
  DESCRIBE_NESTED_ENUM(Type, unknown, daily, weekly, event, road, clan, team, teamDaily, evolvingRoad)

  std::int64_t id = 0;
  std::int32_t name = 0;
  std::int32_t description = 0;
  std::int32_t icon = 0;
  std::int32_t gameId = 0;
  std::int32_t type = 0;
  Target target{};
  std::int32_t startDate = 0;
  std::int32_t endDate = 0;
  Picker picker{};
  Timer timer{};
  std::int32_t joinGracePeriod = 0;
  std::int32_t phaseDuration = 0;
  std::int32_t cooldownPeriod = 0;
  std::int8_t minActiveMissions = 0;
  std::int8_t maxActiveMissions = 0;
  std::int32_t accountRequirement = 0;
  std::int64_t missionGiver = 0;
  std::int8_t maxSkippedMissionsPerPhase = 0;

  // At version 4 `cooldownPeriod` is followed by `maxActiveMissions` alone, and from 5 on by the
  // minimum and then the maximum.
  WIRE_FIELDS(id, name, description, icon, gameId, Since<3>(type), target, startDate, endDate, picker, timer,
              joinGracePeriod, phaseDuration, cooldownPeriod, Since<5>(minActiveMissions), maxActiveMissions,
              accountRequirement, Since<2>(missionGiver), Since<2>(maxSkippedMissionsPerPhase))
};

/// The current phase of a group.
struct MissionGroupPhaseData {
  std::int64_t id = 0;
  std::int64_t groupId = 0;
  std::int32_t startDate = 0;
  std::int32_t endDate = 0;
  std::int32_t missionsCompleted = 0;
  std::int32_t missionsSkipped = 0;

  WIRE_FIELDS(id, groupId, startDate, endDate, missionsCompleted, missionsSkipped)
};

/// One mission slot of a phase.
struct MissionGroupData {
  std::int64_t id = 0;
  std::int8_t targetType = 0;
  std::int64_t targetId = 0;
  std::int64_t groupPhaseLogId = 0;
  std::int64_t groupId = 0;
  std::int64_t missionId = 0;
  std::int32_t startDate = 0;
  std::int32_t endDate = 0;
  std::int8_t skippedMissions = 0;

  // `groupPhaseLogId` stands between `targetId` and `groupId` from version 5 on, the same version
  // from which SMissions carries `groupPhaseData`.
  WIRE_FIELDS(id, targetType, targetId, Since<5>(groupPhaseLogId), groupId, missionId, startDate, endDate,
              skippedMissions)
};

struct MissionReward {
  enum class Type {
    unknown,
    teamPoints,
    wofSpins,
    coins,
    gems,
    energy,
    stamps,
    booklets,
    xp,
    item,
    component,
    voucher,
    chest,
    mission,
    physicalPrize,
    vip,
    svip,
    gameShopProduct
  };
  DESCRIBE_NESTED_ENUM(Type, unknown, teamPoints, wofSpins, coins, gems, energy, stamps, booklets, xp, item, component,
                       voucher, chest, mission, physicalPrize, vip, svip, gameShopProduct)

  std::int64_t id = 0;
  std::int32_t name = 0;
  std::int32_t description = 0;
  std::int32_t icon = 0;
  bool secret = false;
  Type type{};
  String settings;

  WIRE_FIELDS(id, name, description, icon, secret, type, settings)
};

/// A reward that the player has earned.
struct MissionRewardData {
  // Identifies the earned reward, and CMissionClaimReward sends it back as `rewardLogId`. Do not
  // mix it up with `rewardId`, which refers to the MissionReward, the template.
  std::int64_t id = 0;
  std::int8_t targetType = 0;
  std::int64_t targetId = 0;
  std::int64_t missionId = 0;
  std::int64_t mainMissionLogId = 0;
  std::int64_t rewardId = 0;
  std::int64_t rewardValue = 0;
  std::int32_t expirationDate = 0;

  WIRE_FIELDS(id, targetType, targetId, missionId, mainMissionLogId, rewardId, rewardValue, expirationDate)
};

// Inside SMissionUpdate each of the eight members takes one 64-bit number, whatever its own width.
// A new member therefore has to go into ForEachNumber and raise MSG_LENGTH, and a peer that still
// counts in eights would split the array in the wrong places.
struct MissionUpdate {
  /// How many numbers an update takes on the wire.
  static constexpr std::int32_t MSG_LENGTH = 8;

  std::int8_t targetType = 0;
  std::int64_t targetId = 0;
  std::int64_t missionId = 0;
  std::int64_t mainMissionLogId = 0;
  /// 1 assigned, 2 progressed, 3 completed, 5 finished.
  std::int8_t action = 0;
  std::int64_t value = 0;
  std::int64_t valueChange = 0;
  std::int32_t remainingTime = 0;

  WIRE_FIELDS(targetType, targetId, missionId, mainMissionLogId, action, value, valueChange, remainingTime)
};

/// All missions of one game; `gameId` 0 stands for those of the whole platform.
struct SMissions : Msg {
  /// The player's progress on one mission.
  struct MissionData {
    std::int64_t missionId = 0;
    std::int64_t missionLogId = 0;
    std::int64_t mainMissionLogId = 0;
    std::int64_t groupLogId = 0;
    std::int8_t targetType = 0;
    std::int64_t targetId = 0;
    std::int8_t status = 0;
    std::int32_t remainingTime = 0;
    std::int64_t value = 0;
    std::int32_t completionCounter = 0;

    WIRE_FIELDS(missionId, missionLogId, mainMissionLogId, Since<4>(groupLogId), targetType, targetId, status,
                remainingTime, value, Since<7>(completionCounter))
  };

  SMissions() : Msg(Protocol::S_MISSIONS, 8) {}

  List<Mission> missions;
  List<MissionData> missionData;
  // Groups, rewards and reward data are lists of optionals, so an element can be empty. Missions,
  // progress and the two kinds of group data are plain elements and need no such test.
  List<std::optional<MissionGroup>> groups;
  List<std::optional<MissionReward>> rewards;
  List<std::optional<MissionRewardData>> rewardData;
  List<MissionGroupData> groupData;
  List<MissionGroupPhaseData> groupPhaseData;
  std::int64_t teamId = 0;
  std::int64_t gameId = 0;

  WIRE_BODY(Msg, Full(missions), Full(missionData), Full(groups), Full(rewards), Full(rewardData),
            Since<2>(Full(groupData)), Since<5>(Full(groupPhaseData)), Since<6>(teamId), Since<7>(gameId))
};

/// One group with all that belongs to it.
struct SMissionInfo : Msg {
  SMissionInfo() : Msg(Protocol::S_MISSION_INFO, 8) {}

  std::optional<MissionGroup> group;
  std::optional<MissionGroupPhaseData> groupPhaseData;
  std::optional<MissionGroupData> groupData;
  List<Mission> missions;
  List<std::optional<MissionReward>> rewards;
  List<SMissions::MissionData> missionData;

  // The order is not that of SMissions: here the phase comes before the slot, and rewards come
  // before progress. The gates fall from 5 to 2 as a result, so at version 4 `groupData` follows
  // `group` directly.
  WIRE_BODY(Msg, group, Since<5>(Inline(groupPhaseData)), Since<2>(Inline(groupData)), Full(missions), Full(rewards),
            Full(missionData))
};

/// On the wire, one flat array of 64-bit numbers.
struct SMissionUpdate : Msg {
  SMissionUpdate() : Msg(Protocol::S_MISSION_UPDATE) {}

  List<MissionUpdate> updates;

  WIRE_BODY(Msg, Full(updates))

 private:
  // The two overrides have to mirror each other. They give each member 64 bits, so `targetType`, 8
  // bits wide in the struct, takes eight bytes on the wire.
  void readImpl(NetBinaryReader& reader) override;
  void writeImpl(NetBinaryWriter& writer) override;
};

struct SMissionRewardGained : Msg {
  SMissionRewardGained() : Msg(Protocol::S_MISSION_REWARD_GAINED) {}

  // Can be empty, so test it before use.
  std::optional<MissionRewardData> reward;

  WIRE_BODY(Msg, reward)
};

struct CMissionClaimReward : Msg {
  CMissionClaimReward() : Msg(Protocol::C_MISSION_CLAIM_REWARD) {}

  /// The id of a MissionRewardData.
  std::int64_t rewardLogId = 0;
  bool globalMissionReward = false;

  WIRE_BODY(Msg, rewardLogId, globalMissionReward)
};

// Derives from Msg and brings its own 8-bit `statusCode`, unlike SMissionGiveUp and
// SGiveAwayCollectableComponent, which rest on ResultMsg. The reward and its data are separate
// optionals, so having one does not promise the other.
struct SMissionClaimReward : Msg {
  SMissionClaimReward() : Msg(Protocol::S_MISSION_CLAIM_REWARD) {}

  std::int8_t statusCode = 0;
  std::optional<MissionReward> reward;
  std::optional<MissionRewardData> rewardData;

  WIRE_BODY(Msg, statusCode, reward, rewardData)
};

struct CMissionGiveUp : Msg {
  CMissionGiveUp() : Msg(Protocol::C_MISSION_GIVE_UP) {}

  // Refers to an entry of the mission log, as in MissionData, and not to the id of a Mission.
  std::int64_t mainMissionLogId = 0;

  WIRE_BODY(Msg, mainMissionLogId)
};

struct SMissionGiveUp : ResultMsg {
  SMissionGiveUp() : ResultMsg(Protocol::S_MISSION_GIVE_UP) {}

  std::int64_t formerMissionLogId = 0;

  WIRE_BODY(ResultMsg, formerMissionLogId)
};

struct CGiveAwayCollectableComponent : Msg {
  CGiveAwayCollectableComponent() : Msg(Protocol::C_GIVE_AWAY_COLLECTABLE_COMPONENT) {}

  /// The character who gave the mission.
  std::int64_t gameItemId = 0;
  std::int32_t componentId = 0;
  std::int32_t amount = 0;

  WIRE_BODY(Msg, gameItemId, componentId, amount)
};

// Repeats the three fields of the request next to the result, so a reply can be matched to what
// was asked.
struct SGiveAwayCollectableComponent : ResultMsg {
  SGiveAwayCollectableComponent() : ResultMsg(Protocol::S_GIVE_AWAY_COLLECTABLE_COMPONENT) {}

  std::int64_t gameItemId = 0;
  std::int32_t componentId = 0;
  std::int32_t amount = 0;

  WIRE_BODY(ResultMsg, gameItemId, componentId, amount)
};

}  // namespace Nio
