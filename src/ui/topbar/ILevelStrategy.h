#pragma once

#include <cstdint>

#include "framework/core/Namespaces.h"

namespace Nio {
struct Segment;
}

namespace CV::Framework::Profile {

/// Finds a level in a table of thresholds. Experience is given in hundredths; without a table everything is 0.
class ILevelStrategy {
 public:
  virtual ~ILevelStrategy() = default;

  virtual std::int16_t GetLevel(const Nio::Segment* segment, std::int64_t experience) const = 0;
  /// The way to the next level, in per cent.
  virtual std::int16_t GetLevelProgress(const Nio::Segment* segment, std::int64_t experience) const = 0;
};

}  // namespace CV::Framework::Profile
