/*
 * Draws a line through the points as a RasterItem, which asks for its bounds, its key and its
 * paint.
 */
#include "platform/widgets/PolylineItem.h"

#include <QPainter>

#include "platform/scene/ViewDeclaration.h"

namespace Platform {

PolylineItem::PolylineItem() { ViewDeclaration::DeclareWidget(*this, "Polyline"); }

QRectF PolylineItem::PaintedRect() const {
  if (Points.size() < 2) return {};
  // Round caps reach half the thickness beyond the points, so the full thickness leaves room to
  // spare.
  return QPolygonF(Points).boundingRect().adjusted(-_thickness, -_thickness, _thickness, _thickness);
}

QString PolylineItem::PaintKey() const {
  // Whatever Paint reads has to be in the key, or an old painting is shown.
  QString key = QString::asprintf("%x %g", _color.rgba(), _thickness);
  for (const QPointF point : Points) key += QString::asprintf(" %g,%g", point.x(), point.y());
  return key;
}

void PolylineItem::Paint(QPainter& painter) const {
  painter.setPen(QPen(_color, _thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF(Points));
}

}  // namespace Platform
