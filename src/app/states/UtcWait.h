#pragma once

#include "platform/tasks/Waits.h"

namespace Plumtide::Services::AppStates {

// The server's schedule goes by the wall clock, which also runs while the game is paused or slowed down.

inline UtcTime UtcIn(Seconds delay) { return Time::UtcNow() + std::chrono::duration_cast<UtcTime::duration>(delay); }

/// Ends at once if the moment has passed.
inline Task<> WaitUntilUtc(UtcTime moment, CancellationToken token = {}) {
  while (Time::UtcNow() < moment) co_await NextFrame(token);
}

}  // namespace Plumtide::Services::AppStates
