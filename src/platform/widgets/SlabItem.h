#pragma once

#include "platform/widgets/RasterItem.h"

namespace Platform {

/// `SlabShape` in templates: a rounded, top-lit block with an outline, a lower lip, a gloss strip and a soft shadow.
class SlabItem : public RasterItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
  Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY lookChanged)
  Q_PROPERTY(qreal outline MEMBER _outline NOTIFY lookChanged)
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
  Q_PROPERTY(qreal lip MEMBER _lip NOTIFY lookChanged)
  Q_PROPERTY(qreal shadow MEMBER _shadow NOTIFY lookChanged)
  /// How much lighter the top is, from 0 to 1.
  Q_PROPERTY(qreal light MEMBER _light NOTIFY lookChanged)
  Q_PROPERTY(bool gloss MEMBER _gloss NOTIFY lookChanged)

 private:
  QRectF PaintedRect() const override;
  QString PaintKey() const override;
  void Paint(QPainter& painter) const override;

  QColor _color = Qt::white;
  QColor _outlineColor = Qt::black;
  qreal _outline = 0;
  qreal _radius = 0;
  qreal _lip = 0;
  qreal _shadow = 0;
  qreal _light = 0;
  bool _gloss = false;
};

}  // namespace Platform
