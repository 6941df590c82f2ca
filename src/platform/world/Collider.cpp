#include "platform/world/Collider.h"

#include <QPainterPath>
#include <unordered_map>

#include <private/qquickitem_p.h>

#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/TemplateValue.h"
#include "platform/world/WorldItem.h"

namespace Platform {
namespace {

std::vector<Ref<Collider>> enabledColliders;

/// Whether two upright rectangles share a point; unlike Qt's test, a shape without area may touch.
bool MayTouch(const QRectF& a, const QRectF& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

std::vector<Ref<Collider>> EnabledColliders() {
  std::erase(enabledColliders, nullptr);
  return enabledColliders;
}

/// How much larger than a shape's own bounds its rough bounds are drawn, in world units: far more than the rounding
/// between the two ways of working them out, and far less than anything that the world shows.
constexpr qreal RoughMargin = 1e-3;

}  // namespace

/// Where the colliders stand during one search. Colliders share most of their ancestors, so each item's transform to
/// the window is worked out once, from its parent's, in the same steps as `ItemToWindow` and so to the same bit.
/// Nothing runs during a search that could move an item; between two searches, handlers and ticks may move anything, so
/// a search keeps nothing for the next.
class Collider::Placements {
 public:
  /// From the collider's own units to the world's.
  QTransform ToWorld(const Collider& collider) {
    const Placement& placement = Of(collider.GetNode().Item());
    auto windowToWorld = _windowToWorld.find(placement.World);
    if (windowToWorld == _windowToWorld.end()) {
      const auto toWorld = [&](Vector2 screen) {
        return placement.World != nullptr ? placement.World->ScreenToWorld(screen)
                                          : collider.GetNode().ScreenToWorld(screen);
      };
      const Vector2 origin = toWorld(ToScreen({0, 0}));
      const Vector2 unit = (toWorld(ToScreen({1000, 1000})) - origin) / 1000;
      windowToWorld =
          _windowToWorld.emplace(placement.World, QTransform(unit.X, 0, 0, unit.Y, origin.X, origin.Y)).first;
    }
    return placement.ToWindow * windowToWorld->second;
  }

 private:
  struct Placement {
    QTransform ToWindow;
    const WorldItem* World = nullptr;
  };

  const Placement& Of(const QQuickItem& item) {
    if (const auto known = _placements.find(&item); known != _placements.end()) return known->second;
    const QQuickItem* parent = ParentOf(item);
    Placement placement = parent != nullptr ? Of(*parent) : Placement();
    QQuickItemPrivate::get(&item)->itemToParentTransform(placement.ToWindow);
    if (const auto* world = qobject_cast<const WorldItem*>(&item)) placement.World = world;
    return _placements.emplace(&item, placement).first->second;
  }

  std::unordered_map<const QQuickItem*, Placement> _placements;
  std::unordered_map<const WorldItem*, QTransform> _windowToWorld;
};

void Collider::Awake() {
  _isTrigger = Get<bool>("isTrigger");
  _layer = Get<int>("physicsLayer");
  if (_layer < 0 || _layer > 31)
    throw WiringError(fmt::format("A collider's physics layer must lie in 0..31, not {}", _layer));
  On("pointsChanged", {this, [this] { _corners.reset(); }});
  On("roundChanged", {this, [this] { _round.reset(); }});
  FrameLoop::On(Phase::FixedTick).Subscribe(this, &Collider::UpdateContacts);
}

void Collider::OnEnable() { enabledColliders.emplace_back(this); }

void Collider::OnDisable() { std::erase(enabledColliders, Ref(this)); }

const std::vector<Vector2>& Collider::Corners() const {
  if (!_corners) _corners = Get<std::vector<Vector2>>("points");
  return *_corners;
}

QRectF Collider::RoughBounds(Placements& placements) const {
  QRectF local;
  if (Corners().empty()) {
    local = GetNode().Item().boundingRect();
  } else {
    QPolygonF polygon;
    for (const Vector2 corner : Corners()) polygon.append({corner.X, corner.Y});
    local = polygon.boundingRect();
  }
  return placements.ToWorld(*this).mapRect(local).adjusted(-RoughMargin, -RoughMargin, RoughMargin, RoughMargin);
}

QPainterPath Collider::WorldShape(Placements& placements) const {
  const QQuickItem& item = GetNode().Item();
  QPainterPath shape;
  if (!Corners().empty()) {
    QPolygonF polygon;
    for (const Vector2 corner : Corners()) polygon.append({corner.X, corner.Y});
    shape.addPolygon(polygon);
    shape.closeSubpath();
  } else {
    if (!_round) _round = Get<bool>("round");
    if (*_round) {
      shape.addEllipse(item.boundingRect());
    } else {
      shape.addRect(item.boundingRect());
    }
  }
  return placements.ToWorld(*this).map(shape);
}

Rect Collider::Bounds() const {
  Placements placements;
  const QRectF bounds = WorldShape(placements).boundingRect();
  return {FromQt(bounds.topLeft()), FromQt(bounds.size())};
}

std::vector<Ref<Collider>> Collider::OverlapPoint(Vector2 world, int layerMask) {
  const QPointF point(world.X, world.Y);
  Placements placements;
  auto hits = EnabledColliders();
  std::erase_if(hits, [&](const auto& collider) {
    return (layerMask & (1 << collider->_layer)) == 0 || !collider->RoughBounds(placements).contains(point) ||
           !collider->WorldShape(placements).contains(point);
  });
  return hits;
}

void Collider::UpdateContacts() {
  // Only those who are listened to pay for the search.
  if (!TriggerEntered.HasSubscribers() && !TriggerExited.HasSubscribers()) return;

  auto touching = IsActiveAndEnabled() ? EnabledColliders() : std::vector<Ref<Collider>>();
  Placements placements;
  const QPainterPath shape = WorldShape(placements);
  const QRectF bounds = shape.boundingRect();
  std::erase_if(touching, [&](const Ref<Collider>& other) {
    if (other.Get() == this || !(_isTrigger || other->_isTrigger)) return true;
    // Most colliders lie far from this one, which their rough bounds tell before any shape is made.
    if (!MayTouch(bounds, other->RoughBounds(placements))) return true;
    const QPainterPath otherShape = other->WorldShape(placements);
    return !MayTouch(bounds, otherShape.boundingRect()) || !shape.intersects(otherShape);
  });

  const auto before = std::exchange(_contacts, touching);
  for (const Ref<Collider>& other : before) {
    if (other && std::ranges::count(touching, other) == 0) TriggerExited.Raise(other);
  }
  for (const Ref<Collider>& other : touching) {
    if (other && std::ranges::count(before, other) == 0) TriggerEntered.Raise(other);
  }
}

}  // namespace Platform
