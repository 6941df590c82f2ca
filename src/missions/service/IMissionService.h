#pragma once

#include "missions/service/domain/MissionData.h"
#include "missions/service/domain/MissionTypes.h"

namespace CV::Framework::Missions::Core {

class IMissionService {
 public:
  virtual ~IMissionService() = default;
  virtual MissionsGroupType ServiceType() const = 0;
  /// Gives the mission up for a new one. The answer comes as MissionGiveUpSync.
  virtual void DeleteMission(const MissionPtr& missionData) = 0;
  /// The answer comes as MissionClaimRewardSync.
  virtual void CollectReward(const MissionPtr& missionData) = 0;
};

/// The daily missions; it adds nothing.
class IDailyMissionService : public virtual IMissionService {};

class IDailyMissionServiceModel : public virtual IMissionServiceModel {};

}  // namespace CV::Framework::Missions::Core
