/*
 * Keeps one offset in whole seconds, added to the device's time on each reading, and does
 * timestamp sums that stop at the end of the 64-bit range instead of overflowing.
 */
#include "framework/core/time/Epoch.h"

#include <limits>

namespace CV::Framework::Core::Timers::Epoch {
namespace {

std::int64_t offset = 0;

}  // namespace

std::int64_t Current() { return ConvertToTimestamp(Time::UtcNow()) + offset; }

std::int64_t ConvertToTimestamp(UtcTime time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time - StartPoint).count();
}

std::int64_t After(std::int64_t timestamp, std::int64_t seconds) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(timestamp, seconds, &sum)) return sum;
  // Only a negative span can overflow downwards, so its sign picks the end.
  return seconds < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t Between(std::int64_t from, std::int64_t to) {
  std::int64_t seconds = 0;
  if (!__builtin_sub_overflow(to, from, &seconds)) return seconds;
  // Minus the maximum rather than the minimum, so that the result can still be negated.
  return to < from ? -std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::max();
}

void SetOffset(std::int64_t seconds) { offset = seconds; }

}  // namespace CV::Framework::Core::Timers::Epoch
