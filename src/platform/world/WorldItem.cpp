#include "platform/world/WorldItem.h"

#include <QQuickWindow>
#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/host/Screen.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/qt/MatrixTransform.h"
#include "platform/scene/ViewDeclaration.h"
#include "platform/widgets/RasterItem.h"

namespace Platform {

WorldItem::WorldItem() : _view(new MatrixTransform(*this)) {
  ViewDeclaration::DeclareWidget(*this, "Camera");
  RasterItem::PaintOnlyNearby(*this);
  // What lies above may be moved or scaled at any time, as a canvas is when the window is resized.
  FrameLoop::On(Phase::EndOfFrame).Subscribe(_frames, [this] { Refit(); });
}

float WorldItem::PixelsPerWorldUnit() const { return Screen::Size().Y / (2 * HalfHeight); }

Vector2 WorldItem::WorldToScreen(Vector2 world) const {
  return Screen::Size() / 2 + (world - Center) * PixelsPerWorldUnit();
}

Vector2 WorldItem::ScreenToWorld(Vector2 screen) const {
  return Center + (screen - Screen::Size() / 2) / PixelsPerWorldUnit();
}

void WorldItem::Look(Vector2 center, float halfHeight) {
  Center = center;
  HalfHeight = halfHeight;
  Refit();
}

void WorldItem::Refit() {
  const qreal zoom = PixelsPerWorldUnit() / ItemUnitsPerWorldUnit;
  // The world moves by whole pixels, so that its pictures stay on whole pixels while it pans (see ImageNode).
  const qreal density = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1;
  const QPointF exact = ToWindow(WorldToScreen({}));
  const QPointF origin(std::round(exact.x() * density) / density, std::round(exact.y() * density) / density);
  const QTransform toWindow = QTransform::fromTranslate(origin.x(), origin.y()).scale(zoom, zoom);
  // The camera alone decides where the world is drawn, so whatever the items above do to it is undone.
  QTransform above = QTransform::fromTranslate(x(), y());
  if (const QQuickItem* parent = ParentOf(*this)) above *= ItemToWindow(*parent);
  _view->Set(toWindow * above.inverted());

  // The art is painted afresh in steps of the zoom. Painting the whole map at once would stall the zoom, so what is
  // seen is painted first, a few pictures a frame, and the rest once the camera comes to it.
  const qreal rasterScale = RasterScaleFor(zoom);
  if (std::exchange(_rasterScale, rasterScale) != rasterScale) {
    _unsharp.clear();
    for (QQuickItem* item : Subtree(*this)) {
      if (auto* raster = qobject_cast<RasterItem*>(item)) _unsharp.emplace_back(raster);
    }
  }
  RasterItem::BeginFrame();
  std::erase_if(_unsharp, [](const QPointer<RasterItem>& item) { return item.isNull() || !item->SharpenIfSeen(); });
  RefreshNearby(origin, zoom);
}

qreal WorldItem::RasterScaleFor(qreal zoom) {
  // Always with at least the pixels that it is shown with, and with just those at a camera's first zoom on this screen,
  // at which the map is seen most: steps counted from 1 would paint it with 15% more pixels than show at 720 lines.
  const qreal first = Screen::Size().Y / (2 * DefaultHalfHeight) / ItemUnitsPerWorldUnit;
  // A zoom that is a step within rounding is painted at that step.
  constexpr qreal Rounding = 1e-6;
  const qreal steps = std::ceil((StepsPerDoubling * std::log2(zoom / first)) - Rounding);
  return first * std::exp2(steps / StepsPerDoubling);
}

void WorldItem::RefreshNearby(QPointF origin, qreal zoom) {
  // Looked at again once the camera has moved by a quarter of how far ahead the art is painted, or zoomed by an eighth
  // of a doubling, and now and then for what moves by itself, such as a walker.
  constexpr int FramesBetween = 30;
  constexpr qreal MovedShare = 4;
  constexpr qreal ZoomedShare = 8;
  const QSizeF reach = (window() != nullptr ? window()->size() : QSizeF()) * RasterItem::NearbyReach / MovedShare;
  const QPointF moved = origin - _nearbyOrigin;
  // Frames, not calls: a camera set several times a frame, or set where it stands, looks no sooner.
  if (const std::int64_t frame = Time::FrameCount(); std::exchange(_nearbyFrame, frame) != frame) ++_framesSinceNearby;
  const bool due = std::abs(moved.x()) > reach.width() || std::abs(moved.y()) > reach.height() ||
                   std::abs(std::log2(zoom / _nearbyZoom)) > 1 / ZoomedShare || _framesSinceNearby >= FramesBetween;
  if (!due) return;
  _nearbyOrigin = origin;
  _nearbyZoom = zoom;
  _framesSinceNearby = 0;
  RasterItem::RefreshNearby(*this);
}

}  // namespace Platform
