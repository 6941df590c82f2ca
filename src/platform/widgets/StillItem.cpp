#include "platform/widgets/StillItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// The children in the order in which they are drawn: by their z, and in their order where it is equal.
QList<QQuickItem*> InDrawingOrder(const QQuickItem& item) {
  QList<QQuickItem*> children = item.childItems();
  std::ranges::stable_sort(children, {}, [](const QQuickItem* child) { return child->z(); });
  return children;
}

void CollectParts(const QQuickItem& item, qreal opacity, std::vector<std::pair<RasterItem*, qreal>>& parts) {
  for (QQuickItem* child : InDrawingOrder(item)) {
    const qreal shown = opacity * child->opacity();
    if (!child->isVisible() || shown == 0 || qobject_cast<StillTile*>(child) != nullptr) continue;
    if (auto* raster = qobject_cast<RasterItem*>(child)) parts.emplace_back(raster, shown);
    CollectParts(*child, shown, parts);
  }
}

}  // namespace

StillItem::StillItem() = default;

StillItem* StillItem::Of(const QQuickItem& item) {
  // A tile is the still's own picture.
  if (qobject_cast<const StillTile*>(&item) != nullptr) return nullptr;
  for (const QQuickItem* ancestor = &item; ancestor != nullptr; ancestor = ancestor->parentItem()) {
    if (auto* still = qobject_cast<StillItem*>(const_cast<QQuickItem*>(ancestor))) return still;
  }
  return nullptr;
}

void StillItem::Changed() {
  ++_version;
  polish();
}

std::vector<std::pair<RasterItem*, qreal>> StillItem::Parts() const {
  std::vector<std::pair<RasterItem*, qreal>> parts;
  CollectParts(*this, 1, parts);
  return parts;
}

void StillItem::componentComplete() {
  QQuickItem::componentComplete();
  Changed();
}

void StillItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  // Children come and go, and their opacity is no raster item's own change.
  if (change == ItemChildAddedChange && qobject_cast<StillTile*>(value.item) == nullptr) {
    connect(value.item, &QQuickItem::opacityChanged, this, &StillItem::Changed, Qt::UniqueConnection);
    Changed();
  } else if (change == ItemChildRemovedChange && qobject_cast<StillTile*>(value.item) == nullptr) {
    Changed();
  }
}

void StillItem::updatePolish() {
  Lay();
  for (auto& [cell, tile] : _tiles) tile->Repaint();
}

void StillItem::Lay() {
  for (const auto& [part, opacity] : Parts()) {
    connect(part, &QQuickItem::opacityChanged, this, &StillItem::Changed, Qt::UniqueConnection);
    const QRectF rect = part->mapRectToItem(this, part->PaintedRect());
    const int left = static_cast<int>(std::floor(rect.left() / TileSide));
    const int right = static_cast<int>(std::ceil(rect.right() / TileSide));
    const int top = static_cast<int>(std::floor(rect.top() / TileSide));
    const int bottom = static_cast<int>(std::ceil(rect.bottom() / TileSide));
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        auto& tile = _tiles[{x, y}];
        if (tile == nullptr) tile = new StillTile(*this, {x, y});
      }
    }
  }
}

StillTile::StillTile(StillItem& still, QPoint cell) : _still(still), _cell(cell) {
  setParent(&still);
  setParentItem(&still);
  setPosition(QPointF(cell) * StillItem::TileSide);
  setSize({StillItem::TileSide, StillItem::TileSide});
}

QRectF StillTile::PaintedRect() const {
  // A pixel more on the right and below: tiles start on whole pixels, but their side is seldom a whole number of them.
  const qreal pixel = 1 / RasterScaleOf(const_cast<StillTile&>(*this));
  return boundingRect().adjusted(0, 0, pixel, pixel);
}

QString StillTile::PaintKey() const {
  return QString::asprintf("still %p %d %d %d", static_cast<const void*>(&_still), _still.Version(), _cell.x(),
                           _cell.y());
}

void StillTile::Paint(QPainter& painter) const {
  ++_still._tilesPainted;
  // Pixels are counted from the still's origin, which stands on a whole pixel of the window as the world does, so that
  // each part lies on the pixels on which it would stand by itself, whichever tile paints it.
  const QPointF corner = position() * RasterScaleOf(const_cast<StillTile&>(*this));
  for (const auto& [part, opacity] : _still.Parts()) {
    const QTransform place = part->itemTransform(const_cast<StillTile*>(this), nullptr);
    if (place.mapRect(part->PaintedRect()).intersects(boundingRect()))
      part->PaintWithin(painter, corner, opacity, _still);
  }
}

bool StillTile::Prepare(const QTransform& toPixels) const {
  bool ready = true;
  for (const auto& [part, opacity] : _still.Parts()) {
    const QTransform place = part->itemTransform(const_cast<StillTile*>(this), nullptr);
    if (place.mapRect(part->PaintedRect()).intersects(boundingRect())) ready = part->Prepare(place * toPixels) && ready;
  }
  return ready;
}

}  // namespace Platform
