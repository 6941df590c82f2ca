/*
 * Holds a scaled and an unscaled clock, which both move only in Advance, so all readers within a
 * frame see the same time.
 */
#include "platform/core/Time.h"

#include <atomic>

namespace Platform::Time {
namespace {

// Whole nanoseconds, so that an hour of small steps adds up exactly.
using Ticks = std::chrono::nanoseconds;

struct Clock {
  std::atomic<Ticks> Elapsed{};
  Seconds Delta{};

  void Advance(Seconds delta) {
    Delta = delta;
    // Rounding up keeps a step from adding less than its length: 1/60 s adds 16,666,667 ns. The
    // separate load and store rely on a single thread advancing the clock.
    Elapsed = Elapsed.load() + std::chrono::ceil<Ticks>(delta);
  }
};

Clock scaled;
Clock unscaled;
double timeScale = 1;
std::atomic<std::int64_t> frameCount = 0;
std::atomic<bool> utcPinned = false;
std::atomic<UtcTime> utcAtStart;

const Clock& ClockOf(TimeKind kind) { return kind == TimeKind::Scaled ? scaled : unscaled; }

}  // namespace

Seconds Now(TimeKind kind) { return ClockOf(kind).Elapsed.load(); }
Seconds Delta(TimeKind kind) { return ClockOf(kind).Delta; }
std::int64_t FrameCount() { return frameCount; }

double Scale() { return timeScale; }
void SetScale(double scale) { timeScale = scale; }

UtcTime UtcNow() { return utcPinned ? utcAtStart.load() + unscaled.Elapsed.load() : std::chrono::system_clock::now(); }

void PinUtc(UtcTime now) {
  // Takes off the time already elapsed, which UtcNow adds again: pinned to 12:00:00 after 10 s,
  // this stores 11:59:50. It is stored before the flag, so a thread that sees the flag also sees
  // the start.
  utcAtStart = now - unscaled.Elapsed.load();
  utcPinned = true;
}

bool IsUtcPinned() { return utcPinned; }

void Advance(Seconds elapsed) {
  ++frameCount;
  unscaled.Advance(elapsed);
  scaled.Advance(elapsed * timeScale);
}

}  // namespace Platform::Time
