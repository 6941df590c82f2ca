#pragma once

#include <QObject>
#include <QQuickItem>

#include "platform/math/Geometry.h"

namespace Platform {

class MatrixTransform;

/// Turns a node's anchors, pivot, scale and rotation, which have y up, into the geometry of its item.
class NodeLayout final : public QObject {
 public:
  explicit NodeLayout(QQuickItem& item);

  Vector2 AnchoredPosition() const;
  Vector2 SizeDelta() const;
  /// The point of the parent that the anchored position is measured from, as seen from the parent's lower left.
  Vector2 AnchorPoint() const;
  QPointF PivotInItem() const;

  /// Takes the item over from its template, and keeps it at this place from now on.
  void Place(Vector2 anchoredPosition, Vector2 sizeDelta);
  void UpdateTransform();
  /// Keeps a node that code has placed at its place when it changes its size.
  void OnResized();

  Vector2 AnchorMin{0.5f, 0.5f};
  Vector2 AnchorMax{0.5f, 0.5f};
  Vector2 Pivot{0.5f, 0.5f};
  Vector2 Scale{1, 1};
  float Rotation = 0;

 private:
  Vector2 ParentSize() const;
  void WatchParent();
  void OnParentResized();
  void Apply(bool withPosition = true);

  QQuickItem& _item;
  MatrixTransform* _transform = nullptr;
  std::unique_ptr<QObject> _parentWatch;
  Vector2 _position;
  Vector2 _sizeDelta;
  bool _applying = false;
};

}  // namespace Platform
