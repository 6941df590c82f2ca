#include "platform/world/Collider.h"

#include <QPainterPath>

#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/TemplateValue.h"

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

}  // namespace

void Collider::Awake() {
  _isTrigger = Get<bool>("isTrigger");
  _layer = Get<int>("physicsLayer");
  if (_layer < 0 || _layer > 31)
    throw WiringError(fmt::format("A collider's physics layer must lie in 0..31, not {}", _layer));
  On("pointsChanged", {this, [this] { _corners.reset(); }});
  FrameLoop::On(Phase::FixedTick).Subscribe(this, &Collider::UpdateContacts);
}

void Collider::OnEnable() { enabledColliders.emplace_back(this); }

void Collider::OnDisable() { std::erase(enabledColliders, Ref(this)); }

QPainterPath Collider::WorldShape() const {
  const Node& node = GetNode();
  if (!_corners) _corners = Get<std::vector<Vector2>>("points");
  QPainterPath shape;
  if (!_corners->empty()) {
    QPolygonF polygon;
    for (const Vector2 corner : *_corners) polygon.append({corner.X, corner.Y});
    shape.addPolygon(polygon);
    shape.closeSubpath();
  } else if (Get<bool>("round")) {
    shape.addEllipse(node.Item().boundingRect());
  } else {
    shape.addRect(node.Item().boundingRect());
  }

  const Vector2 origin = node.ScreenToWorld(ToScreen({0, 0}));
  const Vector2 unit = (node.ScreenToWorld(ToScreen({1000, 1000})) - origin) / 1000;
  return (ItemToWindow(node.Item()) * QTransform(unit.X, 0, 0, unit.Y, origin.X, origin.Y)).map(shape);
}

Rect Collider::Bounds() const {
  const QRectF bounds = WorldShape().boundingRect();
  return {FromQt(bounds.topLeft()), FromQt(bounds.size())};
}

std::vector<Ref<Collider>> Collider::OverlapPoint(Vector2 world, int layerMask) {
  auto hits = EnabledColliders();
  std::erase_if(hits, [&](const auto& collider) {
    return (layerMask & (1 << collider->_layer)) == 0 || !collider->WorldShape().contains(QPointF(world.X, world.Y));
  });
  return hits;
}

void Collider::UpdateContacts() {
  // Only those who are listened to pay for the search.
  if (!TriggerEntered.HasSubscribers() && !TriggerExited.HasSubscribers()) return;

  auto touching = IsActiveAndEnabled() ? EnabledColliders() : std::vector<Ref<Collider>>();
  const QPainterPath shape = WorldShape();
  const QRectF bounds = shape.boundingRect();
  std::erase_if(touching, [&](const Ref<Collider>& other) {
    if (other.Get() == this || !(_isTrigger || other->_isTrigger)) return true;
    const QPainterPath otherShape = other->WorldShape();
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
