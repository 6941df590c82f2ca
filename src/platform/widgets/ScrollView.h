#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of a `ScrollView`: a viewport through which a larger content node is dragged.
class ScrollView final : public Control {
 public:
  Event<> Scrolled;
  Event<> DragStarted;
  /// With how far the drag has changed the offset.
  Event<Vector2> DragEnded;

  Ref<Node> Content() const { return Get<Ref<Node>>("content"); }
  /// How far the content has moved left and up from where its top left corner meets the viewport's.
  Vector2 Offset() const { return {Get<float>("contentX"), Get<float>("contentY")}; }
  void SetOffset(Vector2 offset);
  /// From (0, 0) at the content's lower left to (1, 1) at its upper right.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  /// The change of the offset in a second, over the last moments of the latest drag.
  Vector2 Velocity() const { return _velocity; }
  void StopMovement() { Call("cancelFlick"); }

 private:
  void Awake() override;
  Vector2 Travel() const;
  void BeginDrag();
  void MeasureVelocity();
  void EndDrag();

  Scope _dragging{this};
  Vector2 _offsetBeforeDrag;
  Vector2 _lastOffset;
  Vector2 _velocity;
};

}  // namespace Platform
