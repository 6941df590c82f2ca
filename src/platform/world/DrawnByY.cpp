#include "platform/world/DrawnByY.h"

#include <algorithm>
#include <optional>

#include <private/qquickitem_p.h>

#include "platform/core/FrameLoop.h"

namespace Platform {
namespace {

qreal DepthOf(const QQuickItem* item) { return QQuickItemPrivate::get(item)->z(); }

/// Measures what the children of one item draw, in its coordinates, as `QQuickItem::mapRectToItem` does and so to the
/// same bit: through the window, with the way from the item to the window and back worked out once for all of them.
class Measure {
 public:
  explicit Measure(const QQuickItem& container)
      : _toWindow(QQuickItemPrivate::get(&container)->itemToWindowTransform()), _fromWindow(_toWindow.inverted()) {}

  /// What the child draws.
  QRectF Drawn(QQuickItem& child) const {
    const QRectF drawn = child.childrenRect() | child.boundingRect();
    QTransform transform = _toWindow;
    QQuickItemPrivate::get(&child)->itemToParentTransform(transform);
    transform *= _fromWindow;
    return transform.mapRect(drawn);
  }

 private:
  QTransform _toWindow;
  QTransform _fromWindow;
};

}  // namespace

DrawnByY::DrawnByY() {
  // After the frame's movements, before it is drawn.
  FrameLoop::On(Phase::EndOfFrame).Subscribe(_frames, [this] { Follow(); });
}

void DrawnByY::componentComplete() {
  QQuickItem::componentComplete();
  if (QQuickItem* mover = parentItem()) mover->setZ(mover->y());
}

void DrawnByY::Follow() {
  QQuickItem* mover = parentItem();
  QQuickItem* container = mover != nullptr ? mover->parentItem() : nullptr;
  if (container == nullptr || !mover->isVisible()) return;
  const qreal y = mover->y(), z = mover->z();
  if (y == z) return;

  // Most siblings stand nowhere between the old depth and the new one. Qt keeps them sorted by depth for its drawing,
  // so those that do are found at once, and only their rectangles are measured. Equal depths keep the order in which
  // the siblings were declared, which neither a z of y nor this one decides.
  const qreal lowest = std::min(y, z), highest = std::max(y, z);
  const QList<QQuickItem*> siblings = QQuickItemPrivate::get(container)->paintOrderChildItems();
  std::optional<Measure> measure;
  std::optional<QRectF> drawn;
  for (auto at = std::ranges::lower_bound(siblings, lowest, {}, DepthOf);
       at != siblings.end() && DepthOf(*at) <= highest; ++at) {
    QQuickItem* other = *at;
    if (other == mover || !other->isVisible()) continue;
    if (!measure) measure.emplace(*container);
    if (!drawn) drawn = measure->Drawn(*mover);
    if (!drawn->intersects(measure->Drawn(*other))) continue;
    mover->setZ(y);
    return;
  }
}

}  // namespace Platform
