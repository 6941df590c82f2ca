#pragma once

#include "platform/assets/Sprite.h"
#include "platform/widgets/RasterItem.h"

namespace Platform {

/// `Picture` in templates: shows a sprite, fitted, stretched or sliced, and whole or partly filled.
class PictureItem : public RasterItem {
  Q_OBJECT
  Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY lookChanged)
  Q_PROPERTY(Mode mode MEMBER _mode NOTIFY lookChanged)
  /// The width of the sprite's rim that keeps its size when sliced.
  Q_PROPERTY(qreal border MEMBER _border NOTIFY lookChanged)
  /// Rounds the corners, as of a portrait. Not when sliced.
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
  Q_PROPERTY(qreal fillAmount MEMBER _fillAmount NOTIFY lookChanged)
  Q_PROPERTY(Fill fill MEMBER _fill NOTIFY lookChanged)

 public:
  enum Mode { Fit, Cover, Stretch, Sliced };
  Q_ENUM(Mode)
  /// From the left, from the bottom, or clockwise from the top.
  enum Fill { Horizontal, Vertical, Radial };
  Q_ENUM(Fill)

  PictureItem();

  QString Source() const { return _source; }
  void SetSource(const QString& address);
  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  /// Where the whole sprite lies, in the item's coordinates; it may reach beyond the item.
  QRectF SpriteRect() const;

 private:
  QRectF PaintedRect() const override;
  QString PaintKey() const override;
  void Paint(QPainter& painter) const override;
  bool Prepare(const QTransform& toPixels) const override;
  std::optional<QPainterPath> VisiblePart() const override;
  QImage PaintedAsIs(const QRectF& rect, QSize pixels) const override;
  /// Where the sprite is painted whole, before it is sliced or cut to the item.
  QRectF RenderedRect() const;
  void PaintRounded(QPainter& painter, const QImage& image) const;
  void PaintSliced(QPainter& painter, const QImage& image) const;

  QString _source;
  Sprite _sprite;
  Mode _mode = Fit;
  qreal _border = 0;
  qreal _radius = 0;
  qreal _fillAmount = 1;
  Fill _fill = Horizontal;
};

}  // namespace Platform
