#include "platform/world/PathMover.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// The distance between two points, to the bit as the templates' scripts work it out: their hypot scales by the larger
/// side, where the standard library's may not, and a mover that stood elsewhere by a last bit could show on another
/// pixel.
qreal Span(QPointF from, QPointF to) {
  return QtPrivate::QHypotHelper<qreal>(to.x() - from.x()).add(to.y() - from.y()).result();
}

}  // namespace

QVariantList PathMover::Points() const {
  QVariantList points;
  for (const QPointF point : _points) points.append(point);
  return points;
}

void PathMover::SetPoints(const QVariantList& points) {
  QList<QPointF> given;
  for (const QVariant& point : points) given.append(point.toPointF());
  // Exactly: Qt's comparison of points lets tiny moves pass as none.
  const auto same = [](QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); };
  if (std::ranges::equal(given, _points, same)) return;
  _points = std::move(given);
  _spans.clear();
  _length = 0;
  for (qsizetype i = 1; i < _points.size(); ++i) {
    _spans.push_back(Span(_points[i - 1], _points[i]));
    _length += _spans.back();
  }
  Place();
  Q_EMIT pointsChanged();
}

void PathMover::SetBackAndForth(bool backAndForth) {
  if (backAndForth == _backAndForth) return;
  _backAndForth = backAndForth;
  _goingBack = false;
  Q_EMIT backAndForthChanged();
}

void PathMover::SetTravelled(qreal travelled) {
  if (travelled == _travelled) return;
  // One that starts again only ever goes forwards: its travel shrinks when it jumps back to the start.
  _goingBack = _backAndForth && travelled < _travelled;
  _travelled = travelled;
  Place();
  Turn();
  Q_EMIT travelledChanged();
}

void PathMover::Place() {
  QPointF at;
  int leg = 0;
  // Along the legs up to the one that it stands on; past the end it stands at the last point.
  qreal left = _travelled;
  for (std::size_t i = 0; i < _spans.size(); ++i) {
    const qreal span = _spans[i];
    if (left <= span || i + 1 == _spans.size()) {
      const qreal share = span > 0 ? std::min<qreal>(1, left / span) : 0;
      const QPointF a = _points[static_cast<qsizetype>(i)], b = _points[static_cast<qsizetype>(i) + 1];
      at = {a.x() + (b.x() - a.x()) * share, a.y() + (b.y() - a.y()) * share};
      leg = static_cast<int>(i);
      break;
    }
    left -= span;
  }
  setPosition(at);
  if (std::exchange(_leg, leg) != leg) Q_EMIT legChanged();
  const int step = static_cast<int>(std::floor(_travelled / Stride));
  if (std::exchange(_step, step) != step) Q_EMIT stepChanged();
}

void PathMover::Turn() {
  const qreal dx = _points.size() > 1 ? _points[_leg + 1].x() - _points[_leg].x() : 1;
  const int heading = (dx >= 0) != _goingBack ? 1 : -1;
  if (std::exchange(_heading, heading) != heading) Q_EMIT headingChanged();
}

}  // namespace Platform
