#include "support/road/RealTime.h"

#include <QEventLoop>
#include <QTimer>

#include "support/Frames.h"

namespace Testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// After a stall, animations go on from where they were rather than jump to their end, as in the main loop.
constexpr Seconds LongestFrame = 333ms;

/// Lets Qt work until the moment has come.
void Until(SteadyClock::time_point moment) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(moment - SteadyClock::now());
  QEventLoop loop;
  if (wait > 0ms) {
    QTimer::singleShot(wait, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
  } else {
    loop.processEvents();
  }
}

}  // namespace

void FollowRealTime() {
  LetFramesPass([previous = SteadyClock::now()](Seconds length) mutable {
    const auto frame = std::chrono::round<SteadyClock::duration>(FrameLength);
    const int frames = std::max(1, static_cast<int>(std::lround(length / FrameLength)));
    for (int i = 0; i < frames; ++i) {
      Until(previous + frame);
      const auto now = SteadyClock::now();
      FrameLoop::Step(std::min<Seconds>(now - std::exchange(previous, now), LongestFrame));
    }
  });
}

}  // namespace Testing
