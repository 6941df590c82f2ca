#include "platform/world/DrawnByY.h"

#include <optional>

#include "platform/core/FrameLoop.h"

namespace Platform {
namespace {

/// What the item draws, in its parent's coordinates.
QRectF DrawnRect(QQuickItem& item) {
  return item.mapRectToItem(item.parentItem(), item.childrenRect() | item.boundingRect());
}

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

  // Most siblings stand nowhere between the old depth and the new one, which their z tells at once, so the rectangles
  // are only measured for the few that do.
  std::optional<QRectF> drawn;
  for (QQuickItem* other : container->childItems()) {
    if (other == mover) continue;
    const qreal depth = other->z();
    // Equal depths keep the order in which the siblings were declared, which neither a z of y nor this one decides.
    if ((y > depth) == (z > depth) && (y < depth) == (z < depth)) continue;
    if (!other->isVisible()) continue;
    if (!drawn) drawn = DrawnRect(*mover);
    if (!drawn->intersects(DrawnRect(*other))) continue;
    mover->setZ(y);
    return;
  }
}

}  // namespace Platform
