#pragma once

#include <QImage>
#include <QQuickItem>

#include "platform/assets/Sprite.h"

namespace Platform {

/// `Particles` in templates: emits from anywhere in its rectangle, or from a picture's shape, and draws what its
/// ParticleSystem simulates.
/// The points are ranges, from x to y; lengths are world units, and angles degrees anticlockwise from the right.
class ParticlesItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString source MEMBER _source)
  Q_PROPERTY(bool autoPlay MEMBER _autoPlay)
  Q_PROPERTY(int burst MEMBER _burst)
  Q_PROPERTY(qreal rate MEMBER _rate)
  Q_PROPERTY(QPointF lifetime MEMBER _lifetime)
  Q_PROPERTY(QPointF speed MEMBER _speed)
  Q_PROPERTY(QPointF direction MEMBER _direction)
  Q_PROPERTY(QPointF size MEMBER _size)
  Q_PROPERTY(QPointF spin MEMBER _spin)
  Q_PROPERTY(qreal gravity MEMBER _gravity)
  Q_PROPERTY(qreal drag MEMBER _drag)
  /// The last share of a particle's life, over which it fades.
  Q_PROPERTY(qreal fadeOut MEMBER _fadeOut)
  /// How many fading copies follow each particle.
  Q_PROPERTY(int trail MEMBER _trail)

 public:
  ParticlesItem();

 private:
  QSGNode* updatePaintNode(QSGNode* root, UpdatePaintNodeData*) override;
  const QImage& ImageOf(const Sprite& sprite, qreal pixels);

  QString _source;
  bool _autoPlay = false;
  int _burst = 0;
  qreal _rate = 0;
  QPointF _lifetime{1, 1};
  QPointF _speed{1, 3};
  QPointF _direction{0, 360};
  QPointF _size{0.4, 0.6};
  QPointF _spin;
  qreal _gravity = 0;
  qreal _drag = 0;
  qreal _fadeOut = 0.3;
  int _trail = 0;
  Sprite _rendered;
  QImage _image;
};

}  // namespace Platform
