#pragma once

#include <cstdint>

#include "framework/core/Namespaces.h"
#include "protocol/common/LevelCommands.h"

namespace CV::Framework::Profile {

/// Finds a level in a table of thresholds. Experience is given in hundredths; without a table everything is 0.
class ILevelStrategy {
 public:
  virtual ~ILevelStrategy() = default;

  virtual std::int16_t GetLevel(const Nio::Segment* segment, std::int64_t experience) const = 0;
  /// The way to the next level, in per cent.
  virtual std::int16_t GetLevelProgress(const Nio::Segment* segment, std::int64_t experience) const = 0;
};

class CommonLevelStrategy : public ILevelStrategy {
 public:
  DESCRIBE_BASES(CommonLevelStrategy, ILevelStrategy)

  std::int16_t GetLevel(const Nio::Segment* segment, std::int64_t experience) const override;
  /// Outside the table it counts in steps of the second level's threshold, also beyond 100.
  std::int16_t GetLevelProgress(const Nio::Segment* segment, std::int64_t experience) const override;
};

}  // namespace CV::Framework::Profile

namespace Plumtide::Services::Profile {

/// The top level is always complete.
class PTDLevelStrategy final : public CV::Framework::Profile::CommonLevelStrategy {
 public:
  DESCRIBE_BASES(PTDLevelStrategy, CommonLevelStrategy)

  std::int16_t GetLevelProgress(const Nio::Segment* segment, std::int64_t experience) const override;
};

}  // namespace Plumtide::Services::Profile
