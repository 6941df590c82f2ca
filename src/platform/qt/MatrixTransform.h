#pragma once

#include <QQuickItem>

#include <QMatrix4x4>

namespace Platform {

/// Lets an item be transformed by any matrix.
class MatrixTransform final : public QQuickTransform {
 public:
  explicit MatrixTransform(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

  void Set(const QTransform& transform) {
    if (std::exchange(_transform, transform) != transform) update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    // A matrix made from a transform says nothing of its kind, and Qt's renderer then draws each picture below the
    // item by itself; told that it keeps them flat, it draws a batch of them in one call.
    QMatrix4x4 applied(_transform);
    applied.optimize();
    *matrix *= applied;
  }

 private:
  QTransform _transform;
};

}  // namespace Platform
