#pragma once

#include <QQuickItem>
#include <map>
#include <utility>
#include <vector>

#include "platform/widgets/RasterItem.h"

namespace Platform {

class StillTile;

/// `Still` in templates: scenery that stays where it is, as a map's ground and floors do, drawn as a few opaque tiles
/// rather than picture over picture. The raster items below it show nothing of their own: each tile paints all of them
/// that it meets, in the order in which they would be drawn, at the scale at which they appear, and where they cover
/// it wholly, nothing behind is drawn. A part's look, size, place, visibility, tint and opacity repaint the tiles, once
/// a frame however many parts changed; the moves of plain items between a part and the still do not, and a part's
/// material and hidden part are not shown. Tiles far from a window that paints only what is nearby hold no picture.
class StillItem : public QQuickItem {
  Q_OBJECT

 public:
  StillItem();

  /// The side of a tile, in the still's units.
  static constexpr qreal TileSide = 512;

  /// The still that paints the item, if it lies below one.
  static StillItem* Of(const QQuickItem& item);
  /// For when what lies below looks otherwise: the tiles are laid and painted afresh before the next frame.
  void Changed();
  /// How often what lies below has changed.
  int Version() const { return _version; }
  /// The raster items that it paints, in the order in which they would be drawn, with their opacity within it.
  std::vector<std::pair<RasterItem*, qreal>> Parts() const;
  int TileCount() const { return static_cast<int>(_tiles.size()); }
  /// How often a tile was painted, all tiles together.
  int TilesPainted() const { return _tilesPainted; }

 protected:
  void componentComplete() override;
  void updatePolish() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  friend class StillTile;
  /// Makes the tiles that what lies below reaches.
  void Lay();

  int _version = 0;
  mutable int _tilesPainted = 0;
  std::map<std::pair<int, int>, StillTile*> _tiles;
};

/// One tile of a still, of its side at its place in the grid; painted by the still's parts that reach it.
class StillTile final : public RasterItem {
  Q_OBJECT

 public:
  StillTile(StillItem& still, QPoint cell);

 private:
  QRectF PaintedRect() const override;
  QString PaintKey() const override;
  void Paint(QPainter& painter) const override;
  bool Prepare(const QTransform& toPixels) const override;

  StillItem& _still;
  QPoint _cell;
};

}  // namespace Platform
