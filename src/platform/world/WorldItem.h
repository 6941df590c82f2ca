#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/math/Geometry.h"

namespace Platform {

class MatrixTransform;
class RasterItem;

/// `World` in templates: a plane seen through an orthographic camera that fills the screen, wherever the item lies. Its
/// children are laid out around its origin, 100 of their units to a world unit.
class WorldItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(qreal rasterScale MEMBER _rasterScale)

 public:
  static constexpr float ItemUnitsPerWorldUnit = 100;

  WorldItem();

  void Look(Vector2 center, float halfHeight);
  Vector2 WorldToScreen(Vector2 world) const;
  Vector2 ScreenToWorld(Vector2 screen) const;

  Vector2 Center;
  float HalfHeight = 5;

 private:
  float PixelsPerWorldUnit() const;
  void Refit();

  MatrixTransform* _view;
  qreal _rasterScale = 1;
  /// What may still show a picture of an earlier step of the zoom.
  std::vector<QPointer<RasterItem>> _unsharp;
  Scope _frames;
};

}  // namespace Platform
