#pragma once

#include <cstdint>
#include <memory>

#include "missions/service/domain/MissionData.h"

namespace Plumtide::Services::Missions {

/// A mission of the game: a townsperson gives it, and some kinds name a component to collect or to hand over.
class PTDMissionData final : public CV::Framework::Missions::Core::MissionData {
 public:
  /// The first source key of the first sub-mission.
  std::int64_t SourceKey = 0;
  /// The townsperson's id; 0 while none is known.
  std::int64_t MissionGiver = 0;
  /// Of kinds 8 and 12 only.
  std::int64_t ComponentId = 0;
};

using PTDMissionPtr = std::shared_ptr<PTDMissionData>;

}  // namespace Plumtide::Services::Missions
