/*
 * Paints a rounded slab from back to front: a soft shadow, an outline, a darker lip, a lit face
 * and a gloss. Each layer covers part of the one before, so the order of the fills makes the
 * visible edges.
 */
#include "platform/widgets/SlabItem.h"

#include <QPainter>

#include "platform/qt/Conversions.h"

namespace Platform {
namespace {

// Keeps the alpha of `from`, so that lightening or darkening does not change how opaque the colour
// is.
QColor Mix(const QColor& from, const QColor& to, qreal fraction) {
  return ToQt(Lerp(FromQt(from), FromQt(to).WithAlpha(from.alphaF()), static_cast<float>(fraction)));
}

void FillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush) {
  // The inner max keeps the upper bound from falling below 0 in a rect of negative size, which
  // std::clamp does not allow.
  radius = std::clamp(radius, 0.0, std::max(0.0, std::min(rect.width(), rect.height()) / 2));
  painter.setBrush(brush);
  painter.drawRoundedRect(rect, radius, radius);
}

}  // namespace

QRectF SlabItem::PaintedRect() const {
  // Must hold all that Paint draws: the widest shadow reaches half of _shadow sideways and one and
  // a half times it downwards, but not above the item. The extra unit leaves room for soft edges.
  return boundingRect().adjusted(-_shadow / 2 - 1, -1, _shadow / 2 + 1, _shadow * 1.5 + 1);
}

QString SlabItem::PaintKey() const {
  // Holds every field that Paint reads; one left out would let slabs that look different share
  // pixels.
  return QString::asprintf("%x %x %g %g %g %g %g %d", _color.rgba(), _outlineColor.rgba(), _outline, _radius, _lip,
                           _shadow, _light, _gloss);
}

void SlabItem::Paint(QPainter& painter) const {
  painter.setPen(Qt::NoPen);
  constexpr int shadowSteps = 5;
  for (int step = 0; _shadow > 0 && step < shadowSteps; ++step) {
    // For a shadow of 10 the spreads are 5, 3, 1, -1 and -3, so the faint layers overlap most in
    // the middle and fade outwards.
    const qreal spread = _shadow * (0.5 - step / qreal{shadowSteps});
    FillRounded(painter, boundingRect().adjusted(-spread, _shadow, spread, _shadow + spread), _radius + spread,
                ToQt(FromQt(_outlineColor).WithAlpha(0.08f)));
  }
  if (_outline > 0) FillRounded(painter, boundingRect(), _radius, _outlineColor);

  const QRectF body = boundingRect().adjusted(_outline, _outline, -_outline, -_outline);
  const qreal radius = _radius - _outline;
  if (_lip > 0) FillRounded(painter, body, radius, Mix(_color, _outlineColor, 0.3));

  // Ends _lip above the body's bottom, which leaves the darker fill showing as a band there.
  const QRectF face = body.adjusted(0, 0, 0, -_lip);
  QLinearGradient lighting(face.topLeft(), face.bottomLeft());
  lighting.setColorAt(0, Mix(_color, Qt::white, _light));
  lighting.setColorAt(1, _color);
  FillRounded(painter, face, radius, lighting);

  if (!_gloss) return;
  const qreal inset = std::min(radius, face.height() / 2) * 0.45;
  // A face 50 high gets a strip of 16, placed 3.2 below its top; FillRounded then limits the
  // radius to 8.
  const qreal strip = std::min(face.height() * 0.32, 34.0);
  FillRounded(painter, {face.left() + inset, face.top() + strip / 5, face.width() - 2 * inset, strip}, radius,
              QColor(255, 255, 255, 70));
}

}  // namespace Platform
