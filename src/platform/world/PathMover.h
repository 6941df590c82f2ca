#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QVariantList>
#include <vector>

namespace Platform {

/// `PathMover` in templates: stands at `travelled` along its path of points, measured in its parent's units from the
/// first point, and says on which leg of the path, at which footstep and facing which way it is. A template moves it by
/// animating `travelled`; its place is worked out here, with the lengths of the legs kept from when the points were
/// set, so that a step of its travel costs no script, and `leg`, `step` and `heading` are said only when they change.
class PathMover : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QVariantList points READ Points WRITE SetPoints NOTIFY pointsChanged)
  /// Whether it comes back along its path, rather than starting it again.
  Q_PROPERTY(bool backAndForth READ BackAndForth WRITE SetBackAndForth NOTIFY backAndForthChanged)
  Q_PROPERTY(qreal travelled READ Travelled WRITE SetTravelled NOTIFY travelledChanged)
  Q_PROPERTY(qreal length READ Length NOTIFY pointsChanged)
  Q_PROPERTY(int leg READ Leg NOTIFY legChanged)
  /// Counts footsteps, for walkers that alternate their frames.
  Q_PROPERTY(int step READ Step NOTIFY stepChanged)
  /// 1 while it goes right, -1 while it goes left: the way of its leg while `travelled` grows, the other way while it
  /// shrinks, and the way that it last went while it waits. Starting its path again is a jump, not a way that it goes.
  Q_PROPERTY(int heading READ Heading NOTIFY headingChanged)

 public:
  /// The length of a footstep, in the parent's units.
  static constexpr qreal Stride = 22;

  QVariantList Points() const;
  void SetPoints(const QVariantList& points);
  bool BackAndForth() const { return _backAndForth; }
  void SetBackAndForth(bool backAndForth);
  qreal Travelled() const { return _travelled; }
  void SetTravelled(qreal travelled);
  qreal Length() const { return _length; }
  int Leg() const { return _leg; }
  int Step() const { return _step; }
  int Heading() const { return _heading; }

 Q_SIGNALS:
  void pointsChanged();
  void backAndForthChanged();
  void travelledChanged();
  void legChanged();
  void stepChanged();
  void headingChanged();

 private:
  /// Takes its place, leg and footstep at `travelled`.
  void Place();
  /// Faces the way that it goes on its leg.
  void Turn();

  QList<QPointF> _points;
  /// The length of each leg, the first from point 0 to point 1.
  std::vector<qreal> _spans;
  qreal _length = 0;
  bool _backAndForth = true;
  /// Whether its travel last shrank, coming back and forth.
  bool _goingBack = false;
  qreal _travelled = 0;
  int _leg = 0;
  int _step = 0;
  int _heading = 1;
};

}  // namespace Platform
