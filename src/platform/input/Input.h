#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/math/Geometry.h"

namespace Platform {

class Node;

/// A touch, or the mouse while its left button is down. Positions are screen pixels.
struct Finger {
  /// A touch that ends within this time, close to where it began, is a tap.
  static constexpr Seconds TapTime = 200ms;
  /// A touch that stays down this long is held (`Old`).
  static constexpr Seconds HoldTime = 500ms;
  /// What `SortingLayerStartedOn` holds when the finger came down on no UI.
  static constexpr int NoSortingLayer = -1;

  Seconds Age() const { return Time::Unscaled() - StartedAt; }
  Vector2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
  /// From where it came down to where it is, in pixels of a screen of the reference density.
  Vector2 ScaledSwipeDelta() const;

  int Id = 0;
  Vector2 StartScreenPosition;
  /// Where it was at the end of the previous frame.
  Vector2 LastScreenPosition;
  Vector2 ScreenPosition;
  Seconds StartedAt{};
  /// It came down on a button, a blocker or another item that takes presses, other than one in the world.
  bool StartedOverGui = false;
  bool StartedOverWorldButton = false;
  /// The sorting layer of the UI that it came down on, as a number, or `NoSortingLayer`.
  int SortingLayerStartedOn = NoSortingLayer;
  /// Set as it comes down. Whoever tracks long presses clears it, so that one touch starts at most one.
  bool IsLongClickEligible = true;
  /// It has been down for `HoldTime`.
  bool Old = false;
  /// It is being lifted as a tap: quickly, and close to where it came down.
  bool Tap = false;
};

/// Every touch on the window, whether or not an item takes it too.
namespace Input {

/// Pixel distances are measured as on a screen of this density.
constexpr float ReferenceDpi = 96;

Event<Finger>& FingerDown();
Event<Finger>& FingerMoved();
Event<Finger>& FingerUp();
/// Follows FingerUp.
Event<Finger>& FingerTap();
/// Once for each finger, in the frame in which it becomes `Old`.
Event<Finger>& FingerOld();
/// Every frame, for each finger that is down, before the frame's updates.
Event<Finger>& FingerSet();
/// Two fingers or the wheel: the factor by which they have spread, and the point between them. Not over the UI.
Event<float, Vector2>& Pinched();
/// Every press of the back key, which is Escape on a keyboard, whoever takes it. The game answers the key through
/// `TakeBackKey`.
Event<>& BackPressed();

/// Answers the back key for what it stands for on the screen: true if it took the key, false to pass it on.
using BackKeyTaker = Callback<bool()>;
/// Puts the taker in front of the others, or brings it to the front again, as what it stands for comes to the front
/// of the screen. It stays until its owner ends or it is released.
void TakeBackKey(const BackKeyTaker& taker);
void ReleaseBackKey(const BackKeyTaker& taker);
/// Offers a press of the back key to the takers, the one in front first, until one takes it; then raises
/// `BackPressed`. Gives whether one took it.
bool PressBack();

/// The fingers that are down, oldest first. Their records may be changed, as when a long press ends.
std::vector<Finger>& Fingers();
/// The record of a finger that is down, or null.
Finger* FindFinger(int id);
bool IsOverGui(Vector2 screen);
/// Whether a press at this point would go to something of the interface other than the node or what it holds: what
/// lies over the node there, or would if the node were moved there, takes its taps.
bool IsCoveredFor(const Node& node, Vector2 screen);

/// The reference density over the screen's, or 1 when the screen's is not known.
float ScalingFactor();
float ScalingFactorFor(float screenDpi);

/// The average position of the fingers, now and at the end of the previous frame; the origin for none.
Vector2 ScreenCentre(const std::vector<Finger>& fingers);
Vector2 LastScreenCentre(const std::vector<Finger>& fingers);
/// By how much the fingers have spread about their centre since the previous frame: their average distance from it
/// now over that then. 1 for fewer than two.
float PinchScale(const std::vector<Finger>& fingers);

}  // namespace Input
}  // namespace Platform
