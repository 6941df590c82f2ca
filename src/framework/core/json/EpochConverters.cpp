/*
 * Converts between dates and JSON counts through whole milliseconds, which both converters share;
 * they differ only in the factor of 1 or 1000.
 */
#include "framework/core/json/EpochConverters.h"

#include <cmath>

namespace CV::Framework::Core::JsonConverters {
namespace {

using std::chrono::milliseconds;

std::int64_t MillisecondsOf(std::optional<UtcTime> time) {
  if (!time) throw JsonError("Expected date object value.");
  if (*time < UtcTime()) {
    throw JsonError("Cannot convert date value that is before Unix epoch of 00:00:00 UTC on 1 January 1970.");
  }
  // The part below a millisecond is cut off: 1.9996 seconds gives 1999.
  return std::chrono::floor<milliseconds>(time->time_since_epoch()).count();
}

std::optional<UtcTime> ReadTicks(const Json& json, double ticksPerMillisecond) {
  if (json.IsNull()) return std::nullopt;
  if (json.GetKind() != Json::Kind::Integer) throw JsonError("Expected an integer for a date");
  // Rounds to the nearest millisecond: 1500 microseconds give 2, 1499 give 1.
  const double count = std::round(json.AsReal() / ticksPerMillisecond);
  constexpr auto limit = std::chrono::duration_cast<milliseconds>(UtcTime::duration::max());
  // Checked before the conversion to the clock's own unit, which could overflow. Negative counts
  // pass, so dates before the epoch can be read though not written.
  if (std::abs(count) > static_cast<double>(limit.count())) throw JsonError("The date is out of range");
  return UtcTime(milliseconds(static_cast<std::int64_t>(count)));
}

}  // namespace

Json MillisecondEpochConverter::WriteJson(std::optional<UtcTime> time) { return MillisecondsOf(time); }

std::optional<UtcTime> MillisecondEpochConverter::ReadJson(const Json& json) { return ReadTicks(json, 1); }

Json MicrosecondEpochConverter::WriteJson(std::optional<UtcTime> time) { return MillisecondsOf(time) * 1000; }

std::optional<UtcTime> MicrosecondEpochConverter::ReadJson(const Json& json) { return ReadTicks(json, 1000); }

}  // namespace CV::Framework::Core::JsonConverters
