#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/math/Geometry.h"

namespace Platform {

/// A touch, or the mouse while its left button is down. Positions are screen pixels.
struct Finger {
  /// A touch that ends within this time, close to where it began, is a tap.
  static constexpr Seconds TapTime = 200ms;

  Seconds Age() const { return Time::Unscaled() - StartedAt; }
  Vector2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }

  int Id = 0;
  Vector2 StartScreenPosition;
  /// Where it was at the end of the previous frame.
  Vector2 LastScreenPosition;
  Vector2 ScreenPosition;
  Seconds StartedAt{};
  /// It came down on a button, a blocker or another item that takes presses, other than one in the world.
  bool StartedOverGui = false;
  bool StartedOverWorldButton = false;
};

/// Every touch on the window, whether or not an item takes it too.
namespace Input {

Event<Finger>& FingerDown();
Event<Finger>& FingerMoved();
Event<Finger>& FingerUp();
/// Follows FingerUp.
Event<Finger>& FingerTap();
/// Two fingers or the wheel: the factor by which they have spread, and the point between them. Not over the UI.
Event<float, Vector2>& Pinched();
/// The back key, which is Escape on a keyboard.
Event<>& BackPressed();

/// The fingers that are down, oldest first.
std::vector<Finger>& Fingers();
bool IsOverGui(Vector2 screen);

}  // namespace Input
}  // namespace Platform
