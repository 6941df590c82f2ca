#pragma once

#include <cstdint>

#include "protocol/common/LevelCommands.h"
#include "ui/topbar/ILevelStrategy.h"

namespace CV::Framework::Profile {

class CommonLevelStrategy : public ILevelStrategy {
 public:
  DESCRIBE_BASES(CommonLevelStrategy, ILevelStrategy)

  std::int16_t GetLevel(const Nio::Segment* segment, std::int64_t experience) const override;
  /// Outside the table it counts in steps of the second level's threshold, also beyond 100.
  std::int16_t GetLevelProgress(const Nio::Segment* segment, std::int64_t experience) const override;
};

}  // namespace CV::Framework::Profile

namespace Plumtide::Profile {

/// The top level is always complete.
class PTDLevelStrategy final : public CV::Framework::Profile::CommonLevelStrategy {
 public:
  DESCRIBE_BASES(PTDLevelStrategy, CommonLevelStrategy)

  std::int16_t GetLevelProgress(const Nio::Segment* segment, std::int64_t experience) const override;
};

}  // namespace Plumtide::Profile
