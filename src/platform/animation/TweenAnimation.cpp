/*
 * Awake reads what the template declared on the item, turns it into one function from progress to
 * a written value, and gives that function to the tween that GetTween hands out. For a move by
 * whole pixels the general property writer is replaced by one that sets x or y itself.
 */
#include "platform/animation/TweenAnimation.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

#include "platform/animation/AnimatedProperty.h"

namespace Platform {
namespace {

/// How many of the window's pixels one unit of the item's place spans, across or down; nothing off a window.
std::optional<double> PixelsPerUnit(const QQuickItem& item, bool across) {
  const QQuickItem* parent = item.parentItem();
  if (parent == nullptr || item.window() == nullptr) return std::nullopt;
  // Subtracting the mapped origin leaves only scale and rotation, and the length of the step holds
  // even when the parent is turned. At a scale of 1.5 and a pixel ratio of 2, one unit spans 3
  // pixels.
  const QPointF step = parent->mapToScene(across ? QPointF(1, 0) : QPointF(0, 1)) - parent->mapToScene(QPointF());
  const double pixels = std::hypot(step.x(), step.y()) * item.window()->effectiveDevicePixelRatio();
  // A parent scaled to nothing gives 0 here, which the caller would divide by.
  return pixels > 0 ? std::optional(pixels) : std::nullopt;
}

}  // namespace

void TweenAnimation::Awake() {
  const QQuickItem& item = GetNode().Item();
  const AnimatedProperty property(item);
  if (!property.IsValid()) throw WiringError("A tween needs a target and one of its properties");

  // An end that the template leaves out is the property's present value, so both ends must be read
  // before apply(0) writes to it.
  const auto orPresent = [&](const QVariant& value) { return value.isValid() ? value : property.Read(); };
  const QVariant from = orPresent(item.property("from")), to = orPresent(item.property("to"));
  std::function<void(float)> apply = [property, from, to](float progress) { property.Write(from, to, progress); };
  if (Get<bool>("wholePixels")) {
    auto* moved = qobject_cast<QQuickItem*>(item.property("target").value<QObject*>());
    const QString name = item.property("property").toString();
    if (moved == nullptr || (name != "x" && name != "y"))
      throw WiringError("Only the x or y of an item moves by whole pixels");
    // Steps are counted from where it starts, so that each frame moves it by whole pixels or not at all.
    apply = [moved = QPointer(moved), across = name == "x", start = from.toDouble(),
             end = to.toDouble()](float progress) {
      if (moved == nullptr) return;
      double place = start + (end - start) * progress;
      // Asked anew at each step, as the window or scale may change meanwhile. From 10 at 2 pixels
      // per unit, 10.3 is 0.6 pixels away, rounds to 1 and lands on 10.5. Without an answer the
      // place stays unrounded.
      if (const std::optional<double> pixels = PixelsPerUnit(*moved, across))
        place = start + std::round((place - start) * *pixels) / *pixels;
      across ? moved->setX(place) : moved->setY(place);
    };
  }
  // Shows the starting value at once, also while the tween is delayed or paused.
  apply(0);
  _tween = Tween(this, Duration(), {this, apply})
               .SetDelay(Get<Seconds>("delay"))
               .SetEase(Get<Ease>("ease"))
               .SetLoops(Get<int>("loops"), Get<bool>("yoyo") ? LoopType::Yoyo : LoopType::Restart)
               .SetAutoKill(false);
  if (!Get<bool>("autoPlay")) _tween.Pause();
}

}  // namespace Platform
