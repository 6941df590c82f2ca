#include "platform/world/Collider.h"

#include <QPainterPath>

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

/// Where the colliders stand during one search: each collider's transform to the window is worked out in the same
/// steps as `ItemToWindow`, and so to the same bit, on the one walk up that also finds its world, and the world's own
/// transform once. Between two searches, handlers and ticks may move anything, so a search keeps nothing for the next.
class Collider::Placements {
 public:
  /// From the collider's own units to the world's.
  QTransform ToWorld(const Collider& collider) {
    _chain.clear();
    const WorldItem* world = nullptr;
    for (const QQuickItem* item = &collider.GetNode().Item(); item != nullptr; item = ParentOf(*item)) {
      _chain.push_back(item);
      if (world == nullptr) world = qobject_cast<const WorldItem*>(item);
    }
    QTransform toWindow;
    for (auto item = _chain.rbegin(); item != _chain.rend(); ++item)
      QQuickItemPrivate::get(*item)->itemToParentTransform(toWindow);
    return toWindow * WindowToWorld(world, collider.GetNode());
  }

 private:
  const QTransform& WindowToWorld(const WorldItem* world, const Node& node) {
    if (!_windowToWorld || _windowToWorld->first != world) {
      const auto toWorld = [&](Vector2 screen) {
        return world != nullptr ? world->ScreenToWorld(screen) : node.ScreenToWorld(screen);
      };
      const Vector2 origin = toWorld(ToScreen({0, 0}));
      const Vector2 unit = (toWorld(ToScreen({1000, 1000})) - origin) / 1000;
      _windowToWorld.emplace(world, QTransform(unit.X, 0, 0, unit.Y, origin.X, origin.Y));
    }
    return _windowToWorld->second;
  }

  std::vector<const QQuickItem*> _chain;
  std::optional<std::pair<const WorldItem*, QTransform>> _windowToWorld;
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
