#pragma once

#include <cstdint>

#include "framework/core/Namespaces.h"
#include "platform/core/Time.h"

/// Unix time in whole seconds, corrected to the game server's clock.
namespace CV::Framework::Core::Timers::Epoch {

constexpr UtcTime StartPoint{};

std::int64_t Current();
/// Truncated toward zero.
std::int64_t ConvertToTimestamp(UtcTime time);
/// How far the server is ahead of the device.
void SetOffset(std::int64_t seconds);

}  // namespace CV::Framework::Core::Timers::Epoch
