#pragma once

// The words of the missions package: which kind a group is, where a mission stands in the list, and the server's
// answers to claims and re-rolls.

#include <cstdint>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Missions::Core {

enum class MissionsGroupType : std::int32_t { Unknown, Daily, Weekly, Event, Road, Clan, Team, TeamDaily };
DESCRIBE_ENUM(MissionsGroupType, Unknown, Daily, Weekly, Event, Road, Clan, Team, TeamDaily)

/// Where a mission stands in the missions list, as its row shows it.
enum class MissionState : std::int8_t { None, Start, InProcess, Completed, Waiting, Collected };
DESCRIBE_ENUM(MissionState, None, Start, InProcess, Completed, Waiting, Collected)

enum class MissionClaimRewardResult : std::int8_t {
  Undefined = -128,
  Success = 0,
  UnknownReward = 1,
  UnknownRewardType = 2,
  RewardExpired = 3,
  RewardNotAvailable = 4,
  InternalError = 5,
  OutOfStock = 6
};
DESCRIBE_ENUM(MissionClaimRewardResult, Undefined, Success, UnknownReward, UnknownRewardType, RewardExpired,
              RewardNotAvailable, InternalError, OutOfStock)

enum class MissionGiveUpResult : std::int8_t {
  Undefined = -128,
  Success = 0,
  InternalError = 1,
  UnknownMission = 10,
  NotAllowed = 11,
  AlreadyRequested = 12,
  MaxSkipAttemptsReached = 13,
  NotEnoughMoney = 14
};
DESCRIBE_ENUM(MissionGiveUpResult, Undefined, Success, InternalError, UnknownMission, NotAllowed, AlreadyRequested,
              MaxSkipAttemptsReached, NotEnoughMoney)

enum class LogType : std::int32_t { MissionsCore };
DESCRIBE_ENUM(LogType, MissionsCore)

}  // namespace CV::Framework::Missions::Core
