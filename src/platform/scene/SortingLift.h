#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/scene/SortingLayer.h"

namespace Platform {

class MatrixTransform;

/// Keeps a lifted item's place among its siblings and in their layout.
class LiftPlaceholder final : public QQuickItem {
  Q_OBJECT

 public:
  QPointer<QQuickItem> Lifted;
};

/// Stands in for a lifted item's parent, directly under the window.
class LiftProxy final : public QQuickItem {
  Q_OBJECT

 public:
  QPointer<LiftPlaceholder> Placeholder;
};

/// Qt orders only siblings. So an item with a sorting of its own is lifted to the top of the tree, under a proxy
/// that follows the size, transform, visibility and opacity of its real parent.
class SortingLift {
 public:
  explicit SortingLift(QQuickItem& item);
  /// Puts the item back, if it still exists.
  ~SortingLift();

  Sorting GetSorting() const { return _sorting; }
  void SetSorting(Sorting sorting);

  /// The z of a top-level item with this sorting.
  static qreal DepthOf(Sorting sorting);
  /// A z over every layer's, for what the desktop itself shows over the game.
  static qreal OverEveryLayer();
  /// Lets every proxy catch up with its parent. Once a frame, before it is drawn.
  static void FollowAll();

 private:
  void Follow();

  QPointer<QQuickItem> _item;
  QPointer<LiftProxy> _proxy;
  QPointer<LiftPlaceholder> _placeholder;
  MatrixTransform* _transform;
  Sorting _sorting;
};

}  // namespace Platform
