#pragma once

#include <optional>

#include "framework/core/Namespaces.h"
#include "platform/input/Input.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Component.h"

namespace CV::Framework::ToastNotifications::Swipe {

/// Lets a toast follow the finger that came down on it.
class SwipeController : public Component {
 public:
  ReactiveProperty<bool> IsDragActive;
  /// How far the latest drag went, in screen pixels.
  float DragDelta = 0;

 protected:
  /// The movements are in screen pixels.
  virtual bool IsDragValid(Vector2 movement) const = 0;
  virtual Vector2 GetPositionDelta(Vector2 movement) const = 0;
  virtual float GetDragDelta(Vector2 beginPoint, Vector2 endPoint) const = 0;

  void Awake() override;

  /// The toast's local position when the drag began.
  Vector2 RootPosition;

 private:
  void OnFingerDown(const Finger& finger);
  void OnFingerMoved(const Finger& finger);
  void OnFingerUp(const Finger& finger);

  std::optional<int> _fingerId;
  Vector2 _lastPosition;
};

/// To the right, and back no further than where the drag began.
class DefaultSwipeController final : public SwipeController {
 private:
  bool IsDragValid(Vector2 movement) const override;
  Vector2 GetPositionDelta(Vector2 movement) const override;
  float GetDragDelta(Vector2 beginPoint, Vector2 endPoint) const override { return endPoint.X - beginPoint.X; }
};

}  // namespace CV::Framework::ToastNotifications::Swipe
