#pragma once

// What the missions services tell the screens.

#include <cstdint>
#include <limits>

#include "framework/core/signals/Signal.h"
#include "missions/service/domain/MissionData.h"

namespace CV::Framework::Missions::Core {

/// Carries the model's own list.
struct MissionGroupsUpdatedSignal : Signal {
  DESCRIBE(MissionGroupsUpdatedSignal, (Signal), (MissionsGroupType, MissionGroupsData))

  Core::MissionsGroupType MissionsGroupType = MissionsGroupType::Unknown;
  MissionGroups MissionGroupsData;
};

/// Once for each mission, when the server reports it completed.
struct MissionFinishedSignal : Signal {
  DESCRIBE(MissionFinishedSignal, (Signal), (GroupType, MissionIdentifier, MissionType))

  MissionsGroupType GroupType = MissionsGroupType::Unknown;
  std::int64_t MissionIdentifier = std::numeric_limits<std::int64_t>::min();
  std::int32_t MissionType = std::numeric_limits<std::int32_t>::min();
};

struct MissionRewardClaimedSignal : Signal {
  DESCRIBE(MissionRewardClaimedSignal, (Signal), (MissionsGroupType, MissionData, IsNeedToDelete))

  Core::MissionsGroupType MissionsGroupType = MissionsGroupType::Unknown;
  /// Also when it has left its group.
  MissionPtr MissionData;
  bool IsNeedToDelete = false;
};

/// For every answer to a re-roll.
struct MissionGivenUpSignal : Signal {
  DESCRIBE(MissionGivenUpSignal, (Signal), (StatusCode, MissionIdentifier))

  MissionGiveUpResult StatusCode = MissionGiveUpResult::Success;
  std::int64_t MissionIdentifier = 0;
};

struct MissionClickSignal : Signal {
  DESCRIBE(MissionClickSignal, (Signal), (MissionData))

  MissionPtr MissionData;
};

}  // namespace CV::Framework::Missions::Core
