#pragma once

#include <QPolygonF>

#include "platform/widgets/RasterItem.h"

namespace Platform {

/// `Polyline` in templates: a line with round joints through points of the item.
class PolylineItem : public RasterItem {
  Q_OBJECT
  Q_PROPERTY(QList<QPointF> points MEMBER Points NOTIFY lookChanged)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
  Q_PROPERTY(qreal thickness MEMBER _thickness NOTIFY lookChanged)

 public:
  PolylineItem();

  QList<QPointF> Points;

 private:
  QRectF PaintedRect() const override;
  QString PaintKey() const override;
  void Paint(QPainter& painter) const override;

  QColor _color = Qt::white;
  qreal _thickness = 20;
};

}  // namespace Platform
