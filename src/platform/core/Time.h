#pragma once

#include <chrono>
#include <cstdint>

#include "platform/core/Namespaces.h"

namespace Platform {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::system_clock::time_point;

/// Scaled time slows down and stops with `Time::SetScale`; unscaled time does not.
enum class TimeKind { Scaled, Unscaled };

/// The one clock. It moves when the frame loop steps, so a test can run minutes of play in an instant.
namespace Time {

/// Time since the start, as of the current frame. May be read on any thread.
Seconds Now(TimeKind kind = TimeKind::Scaled);
inline Seconds Unscaled() { return Now(TimeKind::Unscaled); }
/// The length of the current frame.
Seconds Delta(TimeKind kind = TimeKind::Scaled);
/// The same as a plain number of seconds, for animation arithmetic.
inline float DeltaSeconds(TimeKind kind = TimeKind::Scaled) { return static_cast<float>(Delta(kind).count()); }
std::int64_t FrameCount();

double Scale();
void SetScale(double scale);

/// The system's clock, unless it is pinned. May be read on any thread.
UtcTime UtcNow();
/// Makes it `now`, and lets UtcNow follow the frames instead of the system's clock from here on.
void PinUtc(UtcTime now);
bool IsUtcPinned();

/// Begins a frame. For the frame loop.
void Advance(Seconds elapsed);

}  // namespace Time

/// A moment that lies some time ahead on the clock.
class Deadline {
 public:
  explicit Deadline(Seconds delay, TimeKind kind = TimeKind::Scaled) : _due(Time::Now(kind) + delay), _kind(kind) {}

  Seconds Remaining() const { return _due - Time::Now(_kind); }
  // The margin keeps rounding from costing a frame.
  bool HasPassed() const { return Remaining() < 1us; }
  void Postpone(Seconds delay) { _due += delay; }

 private:
  Seconds _due;
  TimeKind _kind;
};

}  // namespace Platform
