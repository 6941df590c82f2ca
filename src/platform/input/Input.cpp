/*
 * Holds one record, shared by the whole program, of the fingers that are down, the input events
 * and the takers of the back key, and hands out references to it. `InputFilter` fills in the
 * fingers and raises the touch events through these references, while `PressBack` raises its event
 * here. The hit tests turn a screen point into window coordinates first; the finger arithmetic
 * works on whichever list it is given.
 */
#include "platform/input/Input.h"

#include <cmath>
#include <ranges>

#include "platform/core/EngineLog.h"
#include "platform/host/Screen.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/Node.h"
#include "platform/world/WorldItem.h"

namespace Platform {
namespace Input {
namespace {

struct TouchState {
  Event<Finger> Down;
  Event<Finger> Moved;
  Event<Finger> Up;
  Event<Finger> Tap;
  Event<Finger> Old;
  Event<Finger> Set;
  Event<float, Vector2> Pinched;
  Event<> BackPressed;
  /// The one in front last.
  std::vector<BackKeyTaker> BackKeyTakers;
  std::vector<Finger> Fingers;
} state;

Vector2 Average(const std::vector<Finger>& fingers, Vector2 Finger::* position) {
  Vector2 sum;
  for (const Finger& finger : fingers) sum = sum + finger.*position;
  return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

// The mean distance from the centre: fingers at x = 0 and x = 10 give 5. It needs at least one
// finger, since it divides by their number.
float Spread(const std::vector<Finger>& fingers, Vector2 Finger::* position) {
  const Vector2 centre = Average(fingers, position);
  float sum = 0;
  for (const Finger& finger : fingers) sum += Distance(finger.*position, centre);
  return sum / static_cast<float>(fingers.size());
}

}  // namespace

Event<Finger>& FingerDown() { return state.Down; }
Event<Finger>& FingerMoved() { return state.Moved; }
Event<Finger>& FingerUp() { return state.Up; }
Event<Finger>& FingerTap() { return state.Tap; }
Event<Finger>& FingerOld() { return state.Old; }
Event<Finger>& FingerSet() { return state.Set; }
Event<float, Vector2>& Pinched() { return state.Pinched; }
Event<>& BackPressed() { return state.BackPressed; }

void TakeBackKey(const BackKeyTaker& taker) {
  // Removed first, so that a taker is listed once at most and one taken again moves to the front.
  ReleaseBackKey(taker);
  if (taker) state.BackKeyTakers.push_back(taker);
}

void ReleaseBackKey(const BackKeyTaker& taker) {
  // Takers that test false go too, whichever one is being released.
  std::erase_if(state.BackKeyTakers, [&](const BackKeyTaker& other) { return other == taker || !other; });
}

bool PressBack() {
  // A taker may step forward, or release another, while it answers.
  const std::vector<BackKeyTaker> takers = state.BackKeyTakers;
  bool taken = false;
  for (const BackKeyTaker& taker : takers | std::views::reverse) {
    try {
      taken = taker();
    } catch (...) {
      EngineLog::Exception(std::current_exception());
      // A taker that fails counts as having taken the key, so that those behind it do not act on
      // the same press.
      taken = true;
    }
    if (taken) break;
  }
  state.BackPressed.RaiseGuarded();
  return taken;
}
std::vector<Finger>& Fingers() { return state.Fingers; }

// Points into the list itself: adding or removing a finger may leave it dangling, so look it up
// again by id after raising an event.
Finger* FindFinger(int id) {
  const auto found = std::ranges::find(state.Fingers, id, &Finger::Id);
  return found != state.Fingers.end() ? &*found : nullptr;
}

bool IsOverGui(Vector2 screen) {
  QQuickItem* target = PressTargetAt(ToWindow(screen));
  return target != nullptr && NearestAncestor<WorldItem>(*target) == nullptr;
}

bool IsCoveredFor(const Node& node, Vector2 screen) {
  QQuickItem* target = PressTargetAt(ToWindow(screen));
  if (target == nullptr || NearestAncestor<WorldItem>(*target) != nullptr) return false;
  // Climbs from the item that would take the press: meeting the node's own item means the press
  // lands on the node or inside it.
  for (QQuickItem* holder = target; holder != nullptr; holder = ParentOf(*holder)) {
    if (holder == &node.Item()) return false;
  }
  return true;
}

float ScalingFactor() { return ScalingFactorFor(Screen::Dpi()); }

float ScalingFactorFor(float screenDpi) {
  // At 192 dpi this gives 96 / 192 = 0.5, so a swipe of 100 pixels counts as 50.
  return std::isfinite(screenDpi) && screenDpi > 0 ? ReferenceDpi / screenDpi : 1;
}

Vector2 ScreenCentre(const std::vector<Finger>& fingers) { return Average(fingers, &Finger::ScreenPosition); }
Vector2 LastScreenCentre(const std::vector<Finger>& fingers) { return Average(fingers, &Finger::LastScreenPosition); }

float PinchScale(const std::vector<Finger>& fingers) {
  if (fingers.size() < 2) return 1;
  const float before = Spread(fingers, &Finger::LastScreenPosition);
  // Fingers 100 pixels apart, now 150, give 75 / 50 = 1.5. Had they all been at one point, there
  // would be nothing to divide by.
  return before > 0 ? Spread(fingers, &Finger::ScreenPosition) / before : 1;
}

}  // namespace Input

Vector2 Finger::ScaledSwipeDelta() const { return (ScreenPosition - StartScreenPosition) * Input::ScalingFactor(); }

}  // namespace Platform
