// A player who taps whatever button is there, at random, from a seed that a failure prints and PLUMTIDE_SEED sets.
// PLUMTIDE_TAPPING_MINUTES lengthens the stretch of stepped time for a long run. Each minute of it prints the resident
// memory, which bench/run reads for the game's growth under the tapper. At its end it prints what it reached: the
// game's states and its windows.

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "framework/core/windows/IWindowManager.h"
#include "platform/reflection/TypeName.h"
#include "support/journey/Journey.h"
#include "support/road/Road.h"

namespace Testing {
namespace {

/// A screen without a button that works for this long is a dead end.
constexpr Seconds DeadEnd = 60s;

Seconds Stretch() {
  const char* minutes = std::getenv("PLUMTIDE_TAPPING_MINUTES");
  return minutes != nullptr ? Seconds(std::stod(minutes) * 60) : Seconds(180);
}

/// The names of the item and its named ancestors, as a path for the player.
std::string PathOf(const Ref<Node>& node) {
  std::string path = node->Name();
  for (Ref<Node> parent = node->Parent(); parent; parent = parent->Parent()) {
    if (!parent->Name().empty()) path = parent->Name() + "/" + path;
  }
  return path;
}

/// What the tapper has reached: each state of the game, and each window by the class of its controller.
class Reached {
 public:
  /// Once a step: the state, and the window managers of the scenes that have come since.
  void Look() {
    states.insert(std::string(EnumName(InGame::State())));
    std::erase_if(_watched, [](const Ref<Scene>& scene) { return !scene; });
    for (const Ref<Scene>& scene : Scene::All()) {
      if (std::ranges::find(_watched, scene) != _watched.end() || scene->GetContainer() == nullptr) continue;
      const auto windowManager = scene->GetContainer()->TryResolve<CV::IWindowManager>();
      if (!windowManager) continue;
      _watched.push_back(scene);
      windowManager->WindowOpenedEvent.Subscribe(_watching, [this](const Ref<CV::IWindowController>& window) {
        if (window) ++windows[TypeNameOf(*window.Get())];
      });
    }
  }

  std::string Report() const {
    std::vector<std::string> opened;
    for (const auto& [window, times] : windows) opened.push_back(fmt::format("{} {}", window, times));
    return fmt::format("tapper reached {} states: {}\ntapper reached {} windows (times opened): {}\n", states.size(),
                       fmt::join(states, ", "), windows.size(), fmt::join(opened, ", "));
  }

  std::set<std::string> states;
  std::map<std::string, int> windows;

 private:
  std::vector<Ref<Scene>> _watched;
  Scope _watching;
};

struct RandomTapper : Journey {
  const std::uint32_t seed = Seed();
  std::mt19937 random{seed};
  /// The latest taps, for the report of a failure.
  std::deque<std::string> taps;
  Reached reached;

  /// Also after a failure, which shows how far the run got.
  void TearDown() override { std::printf("%s", reached.Report().c_str()); }
};

TEST_F(RandomTapper, PlaysWithoutACrashAnErrorOrADeadEnd) {
  const Seconds stretch = Stretch();
  SCOPED_TRACE(fmt::format("PLUMTIDE_SEED={} over {}s of stepped time", seed, stretch.count()));
  // Also for what the log check finds once the test has ended, outside the trace.
  std::printf("PLUMTIDE_SEED=%u\n", seed);
  const auto trail = [&] { return fmt::format("after {}", fmt::join(taps, ", ")); };
  Arrive();
  // The store's own dialog may be cancelled or declined, which the store reports as a failed purchase.
  AllowError("OnPurchaseFailed");
  // This device has one Facebook profile, which a later guest cannot link once an earlier one has.
  AllowError("That profile is linked to another account.");

  Seconds idle{};
  int tapped = 0;
  int minutes = 0;
  const Deadline end(stretch, TimeKind::Unscaled);
  for (Deadline minute(60s, TimeKind::Unscaled); !end.HasPassed();) {
    if (minute.HasPassed()) {
      std::printf("tapper: minute %d: %.1f MB\n", ++minutes, ResidentMegabytes());
      std::fflush(stdout);
      minute.Postpone(60s);
    }
    reached.Look();
    const std::vector<Ref<Node>> buttons = player.TappableButtons();
    if (buttons.empty()) {
      StepFor(250ms);
      idle += 250ms;
      if (idle < DeadEnd) continue;
      player.Screenshot("tapper-dead-end");
      FAIL() << fmt::format("No button works in {} {}", State(), trail());
    }
    idle = {};
    const Ref<Node>& button = buttons.at(std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random));
    taps.push_back(PathOf(button));
    if (taps.size() > 20) taps.pop_front();
    player.TapAt(button->ScreenRect().Center());
    ++tapped;
    StepFor(std::chrono::duration_cast<Seconds>(std::uniform_real_distribution(0.1, 1.5)(random) * 1s));
    // An error fails the run at the tap that caused it, and an hour's log does not pile up.
    CheckLogSoFar();
    if (HasFailure()) {
      player.Screenshot("tapper-failure");
      FAIL() << trail();
    }
  }
  EXPECT_GT(tapped, 0);
  std::cerr << fmt::format("{} taps, the latest {}\n", tapped, trail());
}

}  // namespace
}  // namespace Testing
