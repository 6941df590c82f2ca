/*
 * Tracks clubhouse rewards from waiting to claimed. One message gives the waiting counts of all
 * sections and a notification gives the count of a single one; a claim then names a group and a
 * number, and its answer returns that group with what was won. The rating has a separate path,
 * with a report per player and a claim that carries no fields.
 */
#pragma once

// The rewards that built sections of the clubhouse collect over time.

#include "net/codec/Msg.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"
#include "protocol/game/PlumtideProtocol.h"

namespace Nio {

struct SClubhouseRewards : Msg {
  SClubhouseRewards() : Msg(PlumtideProtocol::S_CLUBHOUSE_REWARDS) {}

  /// How many are waiting, by the section's customization group.
  Map<std::int64_t, std::int64_t> sectionsRewardsCount;

  WIRE_BODY(Msg, Full(sectionsRewardsCount))
};

struct SClubhouseNewRewardNotify : Msg {
  SClubhouseNewRewardNotify() : Msg(PlumtideProtocol::S_CLUBHOUSE_NEW_REWARD_NOTIFY) {}

  std::int64_t customizationGroupId = 0;
  std::int32_t rewardsCount = 0;

  WIRE_BODY(Msg, customizationGroupId, rewardsCount)
};

struct CClaimClubhouseReward : Msg {
  CClaimClubhouseReward() : Msg(PlumtideProtocol::C_CLAIM_CLUBHOUSE_REWARD) {}

  // This and the customizationGroupId above are both plain 64-bit numbers, so the compiler does
  // not notice if one is passed for the other.
  std::int64_t customizationPlayerGroupId = 0;
  // Holds at most 32767, while the counts above are 64 and 32 bits wide; limit a larger count
  // before assigning it.
  std::int16_t claimedCount = 0;

  WIRE_BODY(Msg, customizationPlayerGroupId, claimedCount)
};

struct SClaimClubhouseReward : ResultMsg {
  struct Reward {
    std::int64_t exp = 0;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t energy = 0;
    Map<std::int64_t, std::int64_t> collectibles;

    WIRE_FIELDS(exp, coins, gems, energy, collectibles)
  };

  SClaimClubhouseReward() : ResultMsg(PlumtideProtocol::S_CLAIM_CLUBHOUSE_REWARD) {}

  std::int64_t customizationPlayerGroupId = 0;
  // Absent when the answer brings no reward, which is not the same as a reward whose amounts are
  // all 0. Test it before use.
  std::optional<Reward> reward;

  WIRE_BODY(ResultMsg, customizationPlayerGroupId, reward)
};

struct ClubhouseRatingUserData {
  std::int64_t playerId = 0;
  std::int64_t updateTime = 0;
  std::int32_t visitorCount = 0;
  std::int32_t contribution = 0;
  std::int32_t friendshipLevelsTotal = 0;
  std::int32_t completedMission = 0;
  std::int32_t playerLvl = 0;
  std::int32_t maxContribution = 0;
  Map<std::int64_t, std::int64_t> rewards;

  WIRE_FIELDS(playerId, updateTime, visitorCount, contribution, friendshipLevelsTotal, completedMission, playerLvl,
              maxContribution, rewards)
};

struct SClubhouseReport : Msg {
  SClubhouseReport() : Msg(PlumtideProtocol::S_CLUBHOUSE_REPORT) {}

  List<ClubhouseRatingUserData> data;

  WIRE_BODY(Msg, data)
};

struct CClaimClubhouseRatingReward : Msg {
  CClaimClubhouseRatingReward() : Msg(PlumtideProtocol::C_CLAIM_CLUBHOUSE_RATING_REWARD) {}
};

}  // namespace Nio
