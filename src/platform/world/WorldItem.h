#pragma once

#include <QPointer>
#include <QQuickItem>
#include <cstdint>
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

  /// Half the height of the world that a camera sees until it is told otherwise.
  static constexpr float DefaultHalfHeight = 5;

  Vector2 Center;
  float HalfHeight = DefaultHalfHeight;

 private:
  /// The art is painted afresh at these many steps of sharpness from one zoom to twice it.
  static constexpr qreal StepsPerDoubling = 8;

  float PixelsPerWorldUnit() const;
  /// The zoom at which the art is painted for the zoom at which it is seen.
  static qreal RasterScaleFor(qreal zoom);
  void Refit();
  /// Paints what has come near the window, and lets what has gone far let its picture go.
  void RefreshNearby(QPointF origin, qreal zoom);

  MatrixTransform* _view;
  qreal _rasterScale = 1;
  /// What may still show a picture of an earlier step of the zoom.
  std::vector<QPointer<RasterItem>> _unsharp;
  /// Where the world's origin was on screen, and the zoom, when what lies nearby was last looked at.
  QPointF _nearbyOrigin;
  qreal _nearbyZoom = 1;
  int _framesSinceNearby = 0;
  /// The frame in which the frames since were last counted.
  std::int64_t _nearbyFrame = -1;
  Scope _frames;
};

}  // namespace Platform
