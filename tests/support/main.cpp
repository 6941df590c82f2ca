#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace Testing {
namespace {

/// Gives each test the same clock and randomness, and clears away what it leaves behind.
class FreshStart final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Time::SetScale(1);
    Time::PinUtc(StartOfTest);
    Random::Seed(1);
    BeginLogWatch();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    FrameLoop::Shutdown();
    EndLogWatch();
  }
};

}  // namespace
}  // namespace Testing

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Testing::FreshStart);
  return RUN_ALL_TESTS();
}

// The font library keeps its configuration until the process ends, where the leak checker cannot see it.
// So do the bus of the desktop session, which windows on a display connect to, and its messages.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// Every allocation and every release records its stack, which at the 30 frames of the default took a fourteenth of a
// journey's time. A fault's own stack is still whole; where its memory was allocated and freed shows the 10 innermost
// frames, and ASAN_OPTIONS=malloc_context_size=30 shows more.
extern "C" const char* __asan_default_options() { return "malloc_context_size=10"; }
