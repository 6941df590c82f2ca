#include "platform/input/Input.h"

#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/world/WorldItem.h"

namespace Platform::Input {
namespace {

struct State {
  Event<Finger> Down;
  Event<Finger> Moved;
  Event<Finger> Up;
  Event<Finger> Tap;
  Event<float, Vector2> Pinched;
  Event<> BackPressed;
  std::vector<Finger> Fingers;
} state;

}  // namespace

Event<Finger>& FingerDown() { return state.Down; }
Event<Finger>& FingerMoved() { return state.Moved; }
Event<Finger>& FingerUp() { return state.Up; }
Event<Finger>& FingerTap() { return state.Tap; }
Event<float, Vector2>& Pinched() { return state.Pinched; }
Event<>& BackPressed() { return state.BackPressed; }
std::vector<Finger>& Fingers() { return state.Fingers; }

bool IsOverGui(Vector2 screen) {
  QQuickItem* target = PressTargetAt(ToWindow(screen));
  return target != nullptr && NearestAncestor<WorldItem>(*target) == nullptr;
}

}  // namespace Platform::Input
