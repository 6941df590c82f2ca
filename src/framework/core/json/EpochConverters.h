#pragma once

// Dates as JSON numbers that count from the Unix epoch. Writing no date, or one before the epoch, throws a JsonError,
// and so does reading anything but an integer or null.

#include <optional>

#include "framework/core/Namespaces.h"
#include "platform/core/Time.h"
#include "platform/json/Json.h"

namespace CV::Framework::Core::JsonConverters {

struct MillisecondEpochConverter {
  static Json WriteJson(std::optional<UtcTime> time);
  static std::optional<UtcTime> ReadJson(const Json& json);
};

/// Counts microseconds, but is exact only to the millisecond.
struct MicrosecondEpochConverter {
  static Json WriteJson(std::optional<UtcTime> time);
  static std::optional<UtcTime> ReadJson(const Json& json);
};

}  // namespace CV::Framework::Core::JsonConverters
