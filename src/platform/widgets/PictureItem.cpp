/*
 * Paints a sprite into an item in one of four modes, on top of the caching and display that
 * RasterItem does. SpriteRect is where the whole sprite lies, PaintedRect is that cut to the item,
 * and RenderedRect sets the size to render at. The fill is not painted: VisiblePart names the area
 * to keep, and RasterItem clears the rest afterwards.
 */
#include "platform/widgets/PictureItem.h"

#include <QPainter>
#include <QQmlInfo>

#include "platform/scene/ViewDeclaration.h"

namespace Platform {

PictureItem::PictureItem() { ViewDeclaration::DeclareWidget(*this, "Image"); }

void PictureItem::SetSource(const QString& address) {
  _source = address;
  SetSprite(Sprite::Load(address.toStdString()));
  if (!_sprite && !address.isEmpty()) qmlWarning(this) << "There is no sprite" << address;
}

void PictureItem::SetSprite(Sprite sprite) {
  _sprite = std::move(sprite);
  setImplicitSize(_sprite.Size().X, _sprite.Size().Y);
  Q_EMIT lookChanged();
}

QRectF PictureItem::SpriteRect() const {
  if (_mode == Stretch || _mode == Sliced) return boundingRect();
  const QSizeF natural(implicitWidth(), implicitHeight());
  // A 100 by 50 sprite in a 200 by 200 item becomes 200 by 100 with Fit, and 400 by 200 with
  // Cover, which reaches 100 beyond either side.
  QRectF rect({}, natural.scaled(size(), _mode == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding));
  rect.moveCenter(boundingRect().center());
  return rect;
}

QRectF PictureItem::PaintedRect() const { return _sprite ? SpriteRect() & boundingRect() : QRectF(); }

QString PictureItem::PaintKey() const {
  // The fill is left out, so a bar that fills up reuses one cached painting.
  return QString("%1 %2 %3 ").arg(_mode).arg(_border).arg(_radius) + QString::fromStdString(_sprite.Key());
}

QRectF PictureItem::RenderedRect() const {
  return _mode == Sliced ? QRectF(0, 0, implicitWidth(), implicitHeight()) : SpriteRect();
}

bool PictureItem::Prepare(const QTransform& toPixels) const {
  return _sprite.Prepare(toPixels.mapRect(RenderedRect()).size().toSize());
}

void PictureItem::Paint(QPainter& painter) const {
  const QImage image = _sprite.Render(painter.transform().mapRect(RenderedRect()).size().toSize());
  if (_mode == Sliced) return PaintSliced(painter, image);
  if (_radius > 0) return PaintRounded(painter, image);
  painter.drawImage(SpriteRect(), image);
}

QImage PictureItem::PaintedAsIs(const QRectF& rect, QSize pixels) const {
  // Only a whole sprite, neither sliced nor rounded nor cut by the item's edges, is painted pixel for pixel.
  if (_mode == Sliced || _radius > 0 || SpriteRect() != rect) return {};
  return _sprite.Render(pixels);
}

void PictureItem::PaintRounded(QPainter& painter, const QImage& image) const {
  // A brush, since the edge of a clip is not smoothed.
  const QRectF rect = SpriteRect();
  QBrush brush(image);
  // A brush lays its image at the origin, one pixel to a unit: 200 pixels are halved to span a
  // width of 100.
  brush.setTransform(QTransform::fromTranslate(rect.x(), rect.y())
                         .scale(rect.width() / image.width(), rect.height() / image.height()));
  painter.setPen(Qt::NoPen);
  painter.setBrush(brush);
  painter.drawRoundedRect(PaintedRect(), _radius, _radius);
}

void PictureItem::PaintSliced(QPainter& painter, const QImage& image) const {
  const auto cuts = [](qreal length, qreal rim) { return std::array{0.0, rim, length - rim, length}; };
  // Opposite rims must not overlap: a border of 30 in an item 40 wide shrinks to 20, which leaves
  // the middle column empty.
  const qreal rim = std::min({_border, width() / 2, height() / 2});
  const qreal sourceRim = _border * image.width() / implicitWidth();
  const auto x = cuts(width(), rim), y = cuts(height(), rim);
  const auto u = cuts(image.width(), sourceRim), v = cuts(image.height(), sourceRim);

  // Smoothed edges would leave seams between the slices.
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.drawImage(QRectF(QPointF(x[column], y[row]), QPointF(x[column + 1], y[row + 1])), image,
                        QRectF(QPointF(u[column], v[row]), QPointF(u[column + 1], v[row + 1])));
    }
  }
}

std::optional<QPainterPath> PictureItem::VisiblePart() const {
  if (_fillAmount >= 1) return std::nullopt;
  const qreal amount = std::max(_fillAmount, 0.0);
  const QRectF rect = PaintedRect();
  QPainterPath part;
  if (_fill == Horizontal) part.addRect(rect.adjusted(0, 0, -rect.width() * (1 - amount), 0));
  // y grows downwards, so the top edge sinks: at 0.25 of a height of 100, by 75.
  if (_fill == Vertical) part.addRect(rect.adjusted(0, rect.height() * (1 - amount), 0, 0));
  if (_fill == Radial) {
    part.moveTo(rect.center());
    // The ellipse is three times the size of the rect, so that its arc passes outside the corners.
    // It starts at the top and runs clockwise: 0.25 ends at three o'clock.
    part.arcTo(rect.adjusted(-rect.width(), -rect.height(), rect.width(), rect.height()), 90, -360 * amount);
    part.closeSubpath();
  }
  return part;
}

}  // namespace Platform
