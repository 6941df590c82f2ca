#pragma once

#include <QImage>
#include <QPainterPath>
#include <QQuickItem>
#include <optional>

#include "platform/math/Geometry.h"

namespace Platform {

/// An item that is painted once, at the resolution at which it appears on screen, and from then on drawn as a plain
/// texture. Items that look the same share their pixels. This is as cheap for the software renderer as for OpenGL.
class RasterItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY lookChanged)

 public:
  RasterItem();

  /// Multiplies the colours of all raster items below `root`.
  static void SetGroupTint(QQuickItem& root, Color tint);
  /// For when the items below `root` appear at another scale or under another tint.
  static void RefreshBelow(QQuickItem& root);
  static void ClearCache();

  /// Screen pixels to a unit of the item, not counting passing animations.
  static qreal RasterScaleOf(QQuickItem& item);

  Q_SIGNAL void lookChanged();

 protected:
  /// What is painted, in the item's coordinates; it may reach beyond the item.
  virtual QRectF PaintedRect() const { return boundingRect(); }
  /// Equal for items that paint the same into a PaintedRect of the same size.
  virtual QString PaintKey() const = 0;
  virtual void Paint(QPainter& painter) const = 0;
  /// The part that shows, if not all of it does. It changes without a new Paint.
  virtual std::optional<QPainterPath> VisiblePart() const { return std::nullopt; }

  void geometryChange(const QRectF& geometry, const QRectF& previous) override;

 private:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
  QImage Painted(const QRectF& rect, QSize pixels) const;
  QImage Finished(QImage image, const QRectF& rect);

  QColor _tint = Qt::white;
};

}  // namespace Platform
