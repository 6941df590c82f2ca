#pragma once

#include <optional>

#include "framework/core/Namespaces.h"
#include "platform/input/Input.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Component.h"

namespace CV::Framework::ToastNotifications::Swipe {

/// What lets a toast's view be dragged away. A template may bring its own; the view finds it on its node.
class ISwipeController {
 public:
  virtual ~ISwipeController() = default;

  virtual const ReactiveProperty<bool>& IsDragActive() const = 0;
  /// How far the latest drag went, in screen pixels.
  virtual float DragDelta() const = 0;
  virtual void SetDragDelta(float dragDelta) = 0;
};

/// Lets a toast follow the finger that came down on it.
class SwipeController : public Component, public ISwipeController {
 public:
  const ReactiveProperty<bool>& IsDragActive() const override { return _isDragActive; }
  float DragDelta() const override { return _dragDelta; }
  void SetDragDelta(float dragDelta) override { _dragDelta = dragDelta; }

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

  ReactiveProperty<bool> _isDragActive;
  float _dragDelta = 0;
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
