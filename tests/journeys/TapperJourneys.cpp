// A player who taps whatever button is there, at random, from a seed that a failure prints and PLUMTIDE_SEED sets.
// PLUMTIDE_TAPPING_MINUTES lengthens the stretch of stepped time for a long run. Each minute of it prints the resident
// memory, which bench/run reads for the game's growth under the tapper, with the state, the number of nodes and what
// the allocator has handed out. At its end it prints what it reached: the game's states and its windows.
//
// Besides the buttons, it taps what lies on the map, such as a district's lock or a building of the town, while no
// pop-up covers the map, and the cells of its cards in a round. It likes what it has not tapped yet: a button weighs
// less each time it is tapped, so that an hour does not go by in the few buttons that are always there. Now and then it
// holds a piece of furniture, as a player who looks for build mode does, drags, which pans the map and scrolls the
// lists, or only watches, as the lobby's countdown asks. An odd seed plays a veteran, who has the levels and the coins
// that the town asks for; an even one a new guest.

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include <malloc.h>

#include "clubhouse/world/ClubItemView.h"
#include "framework/core/windows/IWindowManager.h"
#include "game/round/cards/CardCellView.h"
#include "platform/host/Screen.h"
#include "platform/host/Stage.h"
#include "platform/reflection/TypeName.h"
#include "platform/world/Collider.h"
#include "support/journey/Journey.h"
#include "support/road/Road.h"

namespace Testing {
namespace {

/// A screen without a button that works for this long is a dead end.
constexpr Seconds DeadEnd = 60s;
/// A window that stays in front of all the taps for this long is one that the player cannot leave.
constexpr Seconds Trap = 10min;
/// Of a hundred gestures, so many hold a piece of furniture, so many drag and so many watch; the others tap.
constexpr int HoldsInAHundred = 4;
constexpr int DragsInAHundred = 5;
constexpr int WatchesInAHundred = 3;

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

/// What the program holds of what it asked the allocator for, without the pages that the allocator keeps free.
double AllocatedMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// The node and all below it.
std::int64_t CountBelow(const Node& node) {
  std::int64_t count = 1;
  for (const Ref<Node>& child : node.Children()) count += CountBelow(*child);
  return count;
}

/// What the tapper has reached: each state of the game (and build mode), and each window by the class of its
/// controller.
class Reached {
 public:
  /// Once a step: the state, the window in front, and the window managers of the scenes that have come since.
  void Look() {
    states.insert(std::string(EnumName(InGame::State())));
    // Build mode is a state of the clubhouse's screen, with its menu.
    if (Player().Sees("swapMenu")) states.insert("Clubhouse in build mode");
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
    // A scene's first window may open while the scene loads, before it is watched.
    if (const std::string front = Front(); !front.empty()) windows.try_emplace(front, 1);
  }

  /// The class of the window in front in the active scene, or "".
  static std::string Front() {
    Container* container = Scene::Active()->GetContainer();
    const auto windowManager = container != nullptr ? container->TryResolve<CV::IWindowManager>() : nullptr;
    const Ref<CV::IWindowController> window = windowManager ? windowManager->GetActiveWindow() : nullptr;
    return window ? TypeNameOf(*window.Get()) : "";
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
  /// A button that has been tapped n times weighs 1 / (n + 1)².
  const Ref<Node>& Choose(const std::vector<Ref<Node>>& buttons) {
    std::vector<double> weights;
    for (const Ref<Node>& button : buttons) {
      const auto tapped = static_cast<double>(timesTapped[PathOf(button)]);
      weights.push_back(1 / ((tapped + 1) * (tapped + 1)));
    }
    return buttons.at(std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random));
  }

  /// What takes a tap besides the buttons, while its screen is in front: what lies on the map in sight, by its
  /// collider, and the cells of the cards in a round that may be daubed.
  static std::vector<Ref<Node>> OtherTargets() {
    const std::string front = Reached::Front();
    std::vector<Ref<Node>> targets;
    const Ref<Node> root = Node::Of(&Stage::Current().Root());
    if (front == "GameScreenPresenter") {
      for (const auto& cell : root->GetComponentsInChildren<Plumtide::Scenes::Game::ClickableCardCellView>()) {
        if (cell->GetNode().IsActiveInHierarchy() && cell->IsInteractable()) targets.emplace_back(&cell->GetNode());
      }
    }
    if (!front.ends_with("ClubhouseHudPresenter")) return targets;
    for (const Ref<Collider>& collider : root->GetComponentsInChildren<Collider>()) {
      const Ref<Node> node = &collider->GetNode();
      if (!node->IsActiveInHierarchy() || collider->Layer() == Collider::IgnoreRaycastLayer) continue;
      if (Rect{{}, Screen::Size()}.Contains(node->ScreenRect().Center())) targets.push_back(node);
    }
    return targets;
  }

  /// The middle of a piece of furniture on the screen, if there is one.
  std::optional<Vector2> Furniture() {
    std::vector<Vector2> shown;
    for (const Ref<Plumtide::Scenes::Clubhouse::ClubItemView>& item :
         Node::Of(&Stage::Current().Root())->GetComponentsInChildren<Plumtide::Scenes::Clubhouse::ClubItemView>()) {
      const Vector2 middle = item->GetNode().ScreenRect().Center();
      if (item->GetNode().IsActiveInHierarchy() && Rect{{}, Screen::Size()}.Contains(middle)) shown.push_back(middle);
    }
    if (shown.empty()) return std::nullopt;
    return shown.at(std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random));
  }

  Vector2 AnyPoint() {
    const Vector2 size = Screen::Size();
    return {std::uniform_real_distribution<float>(0, size.X)(random),
            std::uniform_real_distribution<float>(0, size.Y)(random)};
  }

  /// Taps a button, a thing on the map or a cell, or now and then holds, drags or watches; tells what it did.
  std::string Gesture(const std::vector<Ref<Node>>& buttons) {
    const int roll = std::uniform_int_distribution(1, 100)(random);
    if (roll > 100 - WatchesInAHundred) {
      const int seconds = std::uniform_int_distribution(5, 20)(random);
      StepFor(seconds * 1s);
      return fmt::format("watch for {}s", seconds);
    }
    if (roll <= HoldsInAHundred) {
      if (const std::optional<Vector2> furniture = Furniture()) {
        player.Hold(*furniture, 1200ms);
        return fmt::format("hold at {:.0f},{:.0f}", furniture->X, furniture->Y);
      }
    } else if (roll <= HoldsInAHundred + DragsInAHundred) {
      const Vector2 from = AnyPoint();
      const Vector2 to = AnyPoint();
      player.Drag(from, to, 400ms);
      return fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.X, from.Y, to.X, to.Y);
    }
    const Ref<Node>& button = Choose(buttons);
    std::string path = PathOf(button);
    ++timesTapped[path];
    player.TapAt(button->ScreenRect().Center());
    return path;
  }

  /// A player of level 9 who has claimed every level, with coins enough for the town's first district.
  void ArriveAsAVeteran() {
    Arrive();
    const int id = UserId();
    Quit();
    server->Change(id, [](auto& account) {
      account.Experience = 2200;
      account.LastClaimedLevel = 9;
      account.Balances["Coins"] += 1200;
    });
    Arrive();
  }

  const std::uint32_t seed = Seed();
  const bool veteran = seed % 2 == 1;
  std::mt19937 random{seed};
  std::map<std::string, int> timesTapped;
  /// The latest gestures, for the report of a failure.
  std::deque<std::string> taps;
  Reached reached;

  /// Also after a failure, which shows how far the run got.
  void TearDown() override {
    std::printf("%s", reached.Report().c_str());
    std::printf("tapper tapped %zu different buttons\n", timesTapped.size());
  }
};

TEST_F(RandomTapper, PlaysWithoutACrashAnErrorOrADeadEnd) {
  const Seconds stretch = Stretch();
  const char* who = veteran ? "a veteran" : "a new guest";
  SCOPED_TRACE(fmt::format("PLUMTIDE_SEED={} over {}s of stepped time, as {}", seed, stretch.count(), who));
  // Also for what the log check finds once the test has ended, outside the trace.
  std::printf("PLUMTIDE_SEED=%u, as %s\n", seed, who);
  const auto trail = [&] { return fmt::format("after {}", fmt::join(taps, ", ")); };
  if (veteran) {
    ArriveAsAVeteran();
  } else {
    Arrive();
  }
  // The store's own dialog may be cancelled or declined, which the store reports as a failed purchase.
  AllowError("OnPurchaseFailed");
  // This device has one Facebook profile, which a later guest cannot link once an earlier one has.
  AllowError("That profile is linked to another account.");

  Seconds idle{};
  std::string front;
  Seconds inFront{};
  int tapped = 0;
  int minutes = 0;
  const Deadline end(stretch, TimeKind::Unscaled);
  for (Deadline minute(60s, TimeKind::Unscaled); !end.HasPassed();) {
    if (minute.HasPassed()) {
      // What is shown beside the memory, for a growth that comes with a screen.
      std::printf("tapper: minute %d: %.1f MB in %s, %s in front, %lld nodes on the stage, %.1f MB allocated\n",
                  ++minutes, ResidentMegabytes(), std::string(EnumName(State())).c_str(), Reached::Front().c_str(),
                  static_cast<long long>(CountBelow(*Node::Of(&Stage::Current().Root()))), AllocatedMegabytes());
      std::fflush(stdout);
      minute.Postpone(60s);
    }
    reached.Look();
    if (const std::string now = Reached::Front(); now != front) {
      front = now;
      inFront = {};
    } else if (inFront > Trap && !front.empty()) {
      player.Screenshot("tapper-trap");
      FAIL() << fmt::format("{} stayed in front of every tap for {} minutes {}", front, Trap / 1min, trail());
    }
    std::vector<Ref<Node>> buttons = player.TappableButtons();
    if (buttons.empty()) {
      StepFor(250ms);
      idle += 250ms;
      if (idle < DeadEnd) continue;
      player.Screenshot("tapper-dead-end");
      FAIL() << fmt::format("No button works in {} {}", State(), trail());
    }
    idle = {};
    std::ranges::move(OtherTargets(), std::back_inserter(buttons));
    taps.push_back(Gesture(buttons));
    if (taps.size() > 20) taps.pop_front();
    ++tapped;
    const auto pause = std::chrono::duration_cast<Seconds>(std::uniform_real_distribution(0.1, 1.5)(random) * 1s);
    StepFor(pause);
    inFront += pause;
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
