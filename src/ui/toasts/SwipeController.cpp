/*
 * Moves a toast's node with the one finger that pressed it and records how far that finger went.
 * The base class tracks the finger, and the subclass decides which movements count and how they
 * map to the node's local units. The drag flag tells the toast's controller when a drag begins and
 * ends.
 */
#include "ui/toasts/SwipeController.h"

#include "platform/widgets/Canvas.h"

namespace CV::Framework::ToastNotifications::Swipe {
namespace {

/// Screen pixels within which a press is still a click.
constexpr float DragThreshold = 10;

}  // namespace

void SwipeController::Awake() {
  Input::FingerDown().Subscribe(this, &SwipeController::OnFingerDown);
  Input::FingerMoved().Subscribe(this, &SwipeController::OnFingerMoved);
  Input::FingerUp().Subscribe(this, &SwipeController::OnFingerUp);
}

void SwipeController::OnFingerDown(const Finger& finger) {
  if (_fingerId || !IsActiveAndEnabled() || !GetNode().ScreenRect().Contains(finger.ScreenPosition)) return;
  _fingerId = finger.Id;
  _lastPosition = finger.ScreenPosition;
}

void SwipeController::OnFingerMoved(const Finger& finger) {
  if (finger.Id != _fingerId) return;
  if (!*_isDragActive) {
    if (Distance(finger.ScreenPosition, finger.StartScreenPosition) <= DragThreshold) return;
    // Taken before the flag changes, so the drag's listeners and IsDragValid already find its
    // starting point.
    RootPosition = GetNode().LocalPosition();
    _isDragActive = true;
  }
  // The last position stays put below the threshold, so the first step includes that distance:
  // pressed at 100, ignored at 106, a finger at 112 gives a movement of 12.
  const Vector2 movement = finger.ScreenPosition - std::exchange(_lastPosition, finger.ScreenPosition);
  if (IsDragValid(movement)) GetNode().SetLocalPosition(GetNode().LocalPosition() + GetPositionDelta(movement));
}

void SwipeController::OnFingerUp(const Finger& finger) {
  if (finger.Id != _fingerId) return;
  _fingerId.reset();
  if (!*_isDragActive) return;
  // Stored before the flag falls, because the toast's controller reads the distance as soon as it
  // hears of that change.
  SetDragDelta(GetDragDelta(finger.StartScreenPosition, finger.ScreenPosition));
  _isDragActive = false;
}

bool DefaultSwipeController::IsDragValid(Vector2 movement) const {
  return movement.X > 0 || (movement.X < 0 && GetNode().LocalPosition().X > RootPosition.X);
}

Vector2 DefaultSwipeController::GetPositionDelta(Vector2 movement) const {
  const Ref<Canvas> canvas = GetNode().GetComponentInParent<Canvas>();
  // With a scale factor of 2, a movement of 10 pixels shifts the node by 5 units.
  return {movement.X / (canvas ? canvas->ScaleFactor() : 1), 0};
}

}  // namespace CV::Framework::ToastNotifications::Swipe
