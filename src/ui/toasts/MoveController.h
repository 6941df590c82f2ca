#pragma once

#include "framework/core/Namespaces.h"
#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"

namespace CV::Framework::ToastNotifications::MoveControllers {

/// What moves a toast's view on the screen. A template may bring its own; the view finds it on its node.
class IMoveController {
 public:
  virtual ~IMoveController() = default;

  virtual void PrepareForOpening() = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void SetOrder(int order, float totalOffset) = 0;
  /// Ends the running move without its end step.
  virtual void Stop() = 0;
  /// Goes back to where the latest move was heading.
  virtual void Reset() = 0;

  /// True once the toast has first come to rest, false once it has slid out.
  Event<bool> OnSetActiveEvent;
  Event<> OnChangeOrderEndEvent;
  Event<> OnDragEndEvent;
};

/// Slides a toast in, to its place in the stack, and out. One move runs at a time, and ends the one before it.
class MoveController : public Component, public IMoveController {
 public:
  void PrepareForOpening() override { SetActive(true); }
  void Open() override;
  void Close() override;
  void SetOrder(int order, float totalOffset) override;
  void Stop() override { _animTween.Kill(); }
  void Reset() override;

 protected:
  virtual Vector2 GetOpenedPosition() const = 0;
  virtual Vector2 GetClosedPosition() const = 0;
  virtual Vector2 GetOrderPosition(int order, float totalOffset) const = 0;

  virtual void OnOpenFinish();
  virtual void OnCloseFinish();
  virtual void OnChangeOrderFinish();
  virtual void OnDragFinish() { OnDragEndEvent.Raise(); }

  void Awake() override;

  /// Where the template lays the toast out.
  Vector2 OpenedPosition;

 private:
  void LocalMove(Vector2 target, Seconds duration, Action onEnd);

  Tween _animTween;
  Vector2 _currentReferencePosition;
  bool _isOpening = false;
};

/// Comes from the right, and stacks downwards.
class DefaultMoveController final : public MoveController {
 private:
  Vector2 GetOpenedPosition() const override { return OpenedPosition; }
  Vector2 GetClosedPosition() const override;
  Vector2 GetOrderPosition(int order, float totalOffset) const override;
};

}  // namespace CV::Framework::ToastNotifications::MoveControllers
