#include "framework/core/time/Epoch.h"

namespace CV::Framework::Core::Timers::Epoch {
namespace {

std::int64_t offset = 0;

}  // namespace

std::int64_t Current() { return ConvertToTimestamp(Time::UtcNow()) + offset; }

std::int64_t ConvertToTimestamp(UtcTime time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time - StartPoint).count();
}

void SetOffset(std::int64_t seconds) { offset = seconds; }

}  // namespace CV::Framework::Core::Timers::Epoch
