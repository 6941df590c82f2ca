#include "platform/world/Collider.h"

#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <algorithm>

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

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

/// What Qt marks on an item, from the change until it next brings its scene up to date, when anything that decides
/// where the item and all in it stand has changed: its place, size, scale, rotation, transforms, their origin, its
/// parent or its window.
constexpr quint32 PlacingChanges = QQuickItemPrivate::TransformOrigin | QQuickItemPrivate::Transform |
                                   QQuickItemPrivate::BasicTransform | QQuickItemPrivate::Position |
                                   QQuickItemPrivate::Size | QQuickItemPrivate::ParentChanged |
                                   QQuickItemPrivate::Window;

/// Every standing ever worked out has a stamp of its own, so that what was found of two stamps holds for good.
std::uint64_t lastStamp = 0;

bool Same(const QTransform& a, const QTransform& b) {
  return a.m11() == b.m11() && a.m12() == b.m12() && a.m13() == b.m13() && a.m21() == b.m21() && a.m22() == b.m22() &&
         a.m23() == b.m23() && a.m31() == b.m31() && a.m32() == b.m32() && a.m33() == b.m33();
}

}  // namespace

/// Where a collider stands: its transform to its frame, which is its world's item, or the window outside a world,
/// worked out in the same steps as `ItemToWindow` on the one walk up that also finds its world; and from there its
/// rough bounds and its shape in the world. The place in the frame is kept from one search to the next only where Qt
/// had marked nothing below the frame when it was made: the marks that a later move leaves tell it before the next
/// update of the scene, and each update first forgets whatever they tell (`ForgetTheMoved`). The camera moves the
/// world's item, which leaves the places in it as they are.
struct Collider::Standing {
  /// The collider's item and the ancestors that it stands in, upward; and whether each stood somewhere other than in
  /// Qt's own parent, lifted out of its place.
  std::vector<const QQuickItem*> Chain;
  std::vector<bool> Lifted;
  /// How many of the chain lie below the frame: up to the world's item, or all of them outside a world.
  std::size_t Below = 0;
  QQuickWindow* Window = nullptr;
  const WorldItem* World = nullptr;
  QTransform ToFrame;
  /// The item's own rectangle, which a shape without corners takes.
  QRectF Local;
  QTransform FrameToWorld;
  QTransform ToWorld;
  std::optional<QRectF> Rough;
  std::optional<QPainterPath> Shape;
  std::uint64_t Stamp = 0;
  bool Keepable = false;
};

/// What one search shares among the colliders: a frame's transform to the world, made once: the world's own from the
/// window, after the world's item's to the window in a world.
class Collider::Placements {
 public:
  /// Outside a world, the collider's node says where the world lies.
  const QTransform& FrameToWorld(const WorldItem* world, const Collider& collider) {
    if (!_frameToWorld || _frameToWorld->first != world) {
      const auto toWorld = [&](Vector2 screen) {
        return world != nullptr ? world->ScreenToWorld(screen) : collider.GetNode().ScreenToWorld(screen);
      };
      const Vector2 origin = toWorld(ToScreen({0, 0}));
      const Vector2 unit = (toWorld(ToScreen({1000, 1000})) - origin) / 1000;
      const QTransform windowToWorld(unit.X, 0, 0, unit.Y, origin.X, origin.Y);
      _frameToWorld.emplace(world, world != nullptr ? ItemToWindow(*world) * windowToWorld : windowToWorld);
    }
    return _frameToWorld->second;
  }

 private:
  std::optional<std::pair<const WorldItem*, QTransform>> _frameToWorld;
};

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::Awake() {
  _isTrigger = Get<bool>("isTrigger");
  _layer = Get<int>("physicsLayer");
  if (_layer < 0 || _layer > 31)
    throw WiringError(fmt::format("A collider's physics layer must lie in 0..31, not {}", _layer));
  On("pointsChanged", {this, [this] {
                         _corners.reset();
                         Forget();
                       }});
  On("roundChanged", {this, [this] {
                        _round.reset();
                        Forget();
                      }});
  FrameLoop::On(Phase::FixedTick).Subscribe(this, &Collider::UpdateContacts);
}

void Collider::OnEnable() { enabledColliders.emplace_back(this); }

void Collider::OnDisable() {
  std::erase(enabledColliders, Ref(this));
  // Only the enabled ones are looked over before each update of the scene.
  Forget();
}

void Collider::Forget() const { _standing.reset(); }

bool Collider::Unmoved(const Standing& standing) const {
  if (!standing.Keepable) return false;
  // The collider's own item, which is its node's for good.
  const QQuickItem* item = standing.Chain.front();
  if (QQuickItemPrivate::get(item)->window != standing.Window) return false;
  // Qt lists every item that it marks, and nothing was marked since it last brought its scene up to date, when the
  // standings that had moved were forgotten.
  if (QQuickWindowPrivate::get(standing.Window)->dirtyItemList == nullptr) return true;
  for (std::size_t at = 0; at < standing.Below; ++at) {
    if (item != standing.Chain[at]) return false;
    const QQuickItemPrivate* placing = QQuickItemPrivate::get(item);
    if ((placing->dirtyAttributes & PlacingChanges) != 0) return false;
    // Qt's own parent, unless the item stood lifted out of its place.
    item = standing.Lifted[at] ? ParentOf(*item) : placing->parentItem;
  }
  // Still in the same world's item, wherever the camera has taken that.
  return item == (standing.Below < standing.Chain.size() ? standing.Chain[standing.Below] : nullptr);
}

void Collider::ForgetTheMoved() {
  for (const Ref<Collider>& collider : enabledColliders) {
    const Collider* kept = collider.Get();
    if (kept != nullptr && kept->_standing && !kept->Unmoved(*kept->_standing)) kept->Forget();
  }
}

void Collider::Survey(Standing& standing) const {
  const QQuickItem& item = GetNode().Item();
  standing.Chain.clear();
  standing.Lifted.clear();
  standing.World = nullptr;
  bool unmarked = true;
  for (const QQuickItem* at = &item; at != nullptr; at = ParentOf(*at)) {
    if (standing.World == nullptr) {
      standing.World = qobject_cast<const WorldItem*>(at);
      if (standing.World != nullptr) standing.Below = standing.Chain.size();
    }
    standing.Chain.push_back(at);
    standing.Lifted.push_back(ParentOf(*at) != at->parentItem());
    // An item is listed once it is complete. What lies above the frame is left to the frame's transform.
    const QQuickItemPrivate* placing = QQuickItemPrivate::get(at);
    if (standing.World == nullptr) {
      unmarked = unmarked && (placing->dirtyAttributes & PlacingChanges) == 0 && placing->componentComplete;
    }
  }
  if (standing.World == nullptr) standing.Below = standing.Chain.size();
  standing.ToFrame = QTransform();
  for (auto at = standing.Chain.rend() - static_cast<std::ptrdiff_t>(standing.Below); at != standing.Chain.rend(); ++at)
    QQuickItemPrivate::get(*at)->itemToParentTransform(standing.ToFrame);
  standing.Local = item.boundingRect();
  QQuickWindow* window = item.window();
  standing.Window = window;
  standing.Keepable = unmarked && window != nullptr && IsActiveAndEnabled();
  if (standing.Keepable) WatchUpdates(*window);
}

Collider::Standing& Collider::StandingNow(Placements& placements) const {
  if (!_standing) {
    _standing = std::make_unique<Standing>();
    Survey(*_standing);
  } else if (!Unmoved(*_standing)) {
    // Qt's marks say that something on the way up may have moved, not that it did: until Qt next brings its scene up
    // to date, which a test that draws no frame never asks of it, they stay on whatever changed since the last one.
    // So the collider is looked at afresh, and where it stands just as it stood, what was made of it still holds.
    // What else decides its shape, its corners and whether it is round, forgets the standing when it changes.
    static Standing now;
    Survey(now);
    Standing& before = *_standing;
    if (now.Chain == before.Chain && now.Lifted == before.Lifted && now.Window == before.Window &&
        now.World == before.World && Same(now.ToFrame, before.ToFrame) && now.Local == before.Local) {
      now.FrameToWorld = before.FrameToWorld;
      now.ToWorld = before.ToWorld;
      now.Rough = std::move(before.Rough);
      now.Shape = std::move(before.Shape);
      now.Stamp = before.Stamp;
    } else {
      now.Rough.reset();
      now.Shape.reset();
      now.Stamp = 0;
    }
    // The lists change hands, so the next survey fills those of this one without making new ones.
    std::swap(now, before);
  }
  // The camera may have moved the world and the window together, which leaves their marks elsewhere.
  const QTransform& frameToWorld = placements.FrameToWorld(_standing->World, *this);
  if (_standing->Stamp == 0 || !Same(_standing->FrameToWorld, frameToWorld)) {
    _standing->FrameToWorld = frameToWorld;
    _standing->ToWorld = _standing->ToFrame * frameToWorld;
    _standing->Rough.reset();
    _standing->Shape.reset();
    _standing->Stamp = ++lastStamp;
  }
  return *_standing;
}

void Collider::WatchUpdates(QQuickWindow& window) {
  static std::vector<QPointer<QQuickWindow>> watched;
  std::erase(watched, nullptr);
  if (std::ranges::any_of(watched, [&](const QPointer<QQuickWindow>& one) { return one == &window; })) return;
  watched.emplace_back(&window);
  // Qt clears its marks as it updates the scene, which may happen on its own thread while this one waits.
  QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, &Collider::ForgetTheMoved,
                   Qt::DirectConnection);
}

const std::vector<Vector2>& Collider::Corners() const {
  if (!_corners) _corners = Get<std::vector<Vector2>>("points");
  return *_corners;
}

const QRectF& Collider::RoughBounds(Placements& placements) const { return RoughOf(StandingNow(placements)); }

const QPainterPath& Collider::WorldShape(Placements& placements) const { return ShapeOf(StandingNow(placements)); }

const QRectF& Collider::RoughOf(Standing& standing) const {
  if (!standing.Rough) {
    QRectF local;
    if (Corners().empty()) {
      local = GetNode().Item().boundingRect();
    } else {
      QPolygonF polygon;
      for (const Vector2 corner : Corners()) polygon.append({corner.X, corner.Y});
      local = polygon.boundingRect();
    }
    standing.Rough = standing.ToWorld.mapRect(local).adjusted(-RoughMargin, -RoughMargin, RoughMargin, RoughMargin);
  }
  return *standing.Rough;
}

const QPainterPath& Collider::ShapeOf(Standing& standing) const {
  if (!standing.Shape) {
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
    standing.Shape = standing.ToWorld.map(shape);
  }
  return *standing.Shape;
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

  std::vector<Ref<Collider>> touching;
  if (!IsActiveAndEnabled()) return Touch(std::move(touching));
  Placements placements;
  Standing& own = StandingNow(placements);
  const QPainterPath& shape = ShapeOf(own);
  const std::uint64_t mine = own.Stamp;
  const QRectF bounds = shape.boundingRect();
  std::vector<std::pair<const Collider*, Met>> met;
  // Nothing below runs a handler, so the list stays as it is. Each collider's lifetime is asked once.
  bool anyGone = false;
  for (const Ref<Collider>& each : enabledColliders) {
    const Collider* other = each.Get();
    if (other == nullptr) {
      anyGone = true;
      continue;
    }
    if (other == this || !(_isTrigger || other->_isTrigger)) continue;
    // Most colliders lie far from this one, which their rough bounds tell before any shape is made.
    Standing& standing = other->StandingNow(placements);
    if (!MayTouch(bounds, other->RoughOf(standing))) continue;
    // Where neither has moved since the last search, what it found still holds.
    const std::uint64_t theirs = standing.Stamp;
    const auto last = std::ranges::find(_met, other, &std::pair<const Collider*, Met>::first);
    bool meet = false;
    if (last != _met.end() && last->second.Mine == mine && last->second.Theirs == theirs) {
      meet = last->second.Touching;
    } else {
      const QPainterPath& otherShape = other->ShapeOf(standing);
      meet = MayTouch(bounds, otherShape.boundingRect()) && shape.intersects(otherShape);
    }
    met.emplace_back(other, Met{mine, theirs, meet});
    if (meet) touching.push_back(each);
  }
  if (anyGone) std::erase(enabledColliders, nullptr);
  _met = std::move(met);
  Touch(std::move(touching));
}

void Collider::Touch(std::vector<Ref<Collider>> touching) {
  // Most searches find just what the last one found, and in its order: nothing began or ceased.
  if (std::ranges::equal(touching, _contacts)) return;
  const auto before = std::exchange(_contacts, touching);
  for (const Ref<Collider>& other : before) {
    if (other && std::ranges::count(touching, other) == 0) TriggerExited.Raise(other);
  }
  for (const Ref<Collider>& other : touching) {
    if (other && std::ranges::count(before, other) == 0) TriggerEntered.Raise(other);
  }
}

}  // namespace Platform
