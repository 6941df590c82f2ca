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
/// The timestamp a number of seconds after another. A span that the server sends may be any number: a sum that 64
/// bits cannot count stands at their largest, or at their smallest for a span that far back.
std::int64_t After(std::int64_t timestamp, std::int64_t seconds);
/// The seconds from one timestamp to another, such as a finish that the server sends, which may lie anywhere on the
/// clock: one further away than 64 bits count is held at their longest, either way.
std::int64_t Between(std::int64_t from, std::int64_t to);
/// How far the server is ahead of the device.
void SetOffset(std::int64_t seconds);

}  // namespace CV::Framework::Core::Timers::Epoch
