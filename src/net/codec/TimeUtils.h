#pragma once

#include <cstdint>

#include "platform/core/Time.h"

namespace Nio::TimeUtils {

inline constexpr Platform::UtcTime Epoch{};

inline std::int64_t currentTimeMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Platform::Time::UtcNow() - Epoch).count();
}

}  // namespace Nio::TimeUtils
