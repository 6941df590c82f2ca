#pragma once

// Moves the clock by hand. Every test starts at the same UTC time and with the same random seed. A driver that plays
// in real time lets the frames pass at the window's pace instead.

#include <functional>

#include "platform/core/FrameLoop.h"

namespace Testing {

using namespace Platform;

constexpr Seconds FrameLength = Seconds(1) / 60;
constexpr UtcTime StartOfTest = std::chrono::sys_days(std::chrono::January / 15 / 2025) + 12h;

/// Raised before each step. Fixtures with sockets or a window bring them to rest here.
Event<>& BeforeEachFrame();

/// From here on, a step of `frameLength` calls `pass`, which lets that much time go by on its own clock. Empty steps
/// by hand again.
void LetFramesPass(std::function<void(Seconds frameLength)> pass);

void StepFrames(int count = 1, Seconds frameLength = FrameLength);
void StepFor(Seconds duration, Seconds frameLength = FrameLength);
/// False if the condition still does not hold after `limit` of stepped time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, Seconds limit = 30s,
                             Seconds frameLength = FrameLength);

}  // namespace Testing
