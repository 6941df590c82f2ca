/*
 * Plain records that carry mission news between the network handlers and the mission services.
 * Syncs report what the server said, and notifies ask something of it. A request such as
 * MissionGiveUpNotify is answered by its own sync, and the mission lists change with a later
 * MissionUpdateSync. Members have defaults, so a handler fills in only what its message supplied.
 */
#pragma once

// The missions on the message bus. Unset ids are the smallest value of their type, and an unset status -128.

#include <cstdint>
#include <limits>
#include <vector>

#include "framework/core/messages/Message.h"
#include "missions/service/domain/MissionData.h"

namespace CV::Framework::Missions::Core {

using Network::Messages::Domain::MessageNotify;
using Network::Messages::Domain::MessageSync;
using PlatformNetClient::Messaging::Messages::EmptyMessageSync;

inline constexpr std::int64_t UnsetId = std::numeric_limits<std::int64_t>::min();
// For 32-bit members, which cannot hold UnsetId.
inline constexpr std::int32_t UnsetNumber = std::numeric_limits<std::int32_t>::min();

/// A session is up. Other packages have syncs of this name of their own.
struct LoginOkSync : EmptyMessageSync {
  DESCRIBE_BASES(LoginOkSync, EmptyMessageSync)
};

// Replaces the receiver's groups unless AreGlobalMissions is set, in which case they stay.
struct MissionsSync : MessageSync {
  DESCRIBE(MissionsSync, (MessageSync), (AreGlobalMissions, MissionGroupDataList))

  bool AreGlobalMissions = false;
  // The service treats unset and empty alike: no groups to add.
  std::optional<MissionGroups> MissionGroupDataList;
};

/// A group's new phase or its new mission.
struct MissionInfoSync : MessageSync {
  DESCRIBE(MissionInfoSync, (MessageSync), (MissionGroupData))

  MissionGroupPtr MissionGroupData;
};

struct UpdatedMission {
  DESCRIBE(UpdatedMission, (),
           (MainMissionIdentifier, MissionId, Progress, Action, TargetType, TargetId, ValueChange, RemainingTime))

  std::int64_t MainMissionIdentifier = 0;
  // Team and clan services find the mission by this id, the others by MainMissionIdentifier.
  std::int64_t MissionId = 0;
  // The new value, not an increment: it is assigned over the old progress.
  std::int64_t Progress = 0;
  /// 1 started, 2 progress, 3 completed, 5 ended.
  std::int8_t Action = 0;
  // In the clan service, 2 on a progress update books Progress as the contribution of TargetId.
  std::int8_t TargetType = 0;
  std::int64_t TargetId = 0;
  std::int64_t ValueChange = 0;
  std::int32_t RemainingTime = 0;
};

// Outside a give-up the entries are applied from first to last, so a mission started by one entry
// can be progressed by the next.
struct MissionUpdateSync : MessageSync {
  DESCRIBE(MissionUpdateSync, (MessageSync), (UpdatedMissionList))

  std::vector<UpdatedMission> UpdatedMissionList;
};

struct MissionRewardGainedSync : MessageSync {
  DESCRIBE(MissionRewardGainedSync, (MessageSync),
           (Id, TargetType, TargetId, MissionId, MainMissionLogId, RewardId, RewardValue, ExpirationDate))

  std::int64_t Id = 0;
  std::int8_t TargetType = 0;
  std::int64_t TargetId = 0;
  std::int64_t MissionId = 0;
  std::int64_t MainMissionLogId = 0;
  std::int64_t RewardId = 0;
  std::int64_t RewardValue = 0;
  /// Unix seconds.
  std::int32_t ExpirationDate = 0;
};

struct MissionClaimRewardSync : MessageSync {
  DESCRIBE(MissionClaimRewardSync, (MessageSync), (StatusCode, MissionIdentifier, MissionId))

  MissionClaimRewardResult StatusCode = MissionClaimRewardResult::Undefined;
  std::int64_t MissionIdentifier = UnsetId;
  std::int64_t MissionId = UnsetId;
};

// Success does not remove the mission yet; it makes the service treat the next MissionUpdateSync
// as the swap.
struct MissionGiveUpSync : MessageSync {
  DESCRIBE(MissionGiveUpSync, (MessageSync), (StatusCode, MissionIdentifier))

  MissionGiveUpResult StatusCode = MissionGiveUpResult::Undefined;
  std::int64_t MissionIdentifier = UnsetId;
};

struct GiveAwayCollectableComponentSync : EmptyMessageSync {
  DESCRIBE_BASES(GiveAwayCollectableComponentSync, EmptyMessageSync)
};

struct ClaimRewardNotify : MessageNotify {
  DESCRIBE(ClaimRewardNotify, (MessageNotify), (RewardLogId, GlobalMissionReward))

  std::int64_t RewardLogId = UnsetId;
  // Stays false when MissionService::CollectReward sends the claim.
  bool GlobalMissionReward = false;
};

/// A re-roll.
struct MissionGiveUpNotify : MessageNotify {
  DESCRIBE(MissionGiveUpNotify, (MessageNotify), (MissionIdentifier))

  std::int64_t MissionIdentifier = UnsetId;
};

struct GiveAwayCollectableComponentNotify : MessageNotify {
  DESCRIBE(GiveAwayCollectableComponentNotify, (MessageNotify), (GameItemId, ComponentId, Amount))

  /// The townsperson who gave the mission.
  std::int64_t GameItemId = UnsetId;
  std::int32_t ComponentId = UnsetNumber;
  std::int32_t Amount = UnsetNumber;
};

}  // namespace CV::Framework::Missions::Core
