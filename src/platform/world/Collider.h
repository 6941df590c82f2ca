#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/widgets/Widget.h"

class QPainterPath;
class QQuickWindow;
class QRectF;

namespace Platform {

/// The handle of a `Collider`: an invisible shape in the world that can be hit and entered while it is active and
/// enabled.
class Collider final : public Widget {
 public:
  Collider();
  ~Collider() override;

  /// Each collider lies on one of 32 physics layers (`physicsLayer` in templates); a query names those it looks at by a
  /// mask with a bit for each. A collider that only senses what it touches, such as a camera's, keeps out of every
  /// query on this layer.
  static constexpr int IgnoreRaycastLayer = 1;
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

  /// Every collider on the layers of the mask that holds the world point, whatever is drawn on top, in the order in
  /// which they were enabled.
  static std::vector<Ref<Collider>> OverlapPoint(Vector2 world, int layerMask = DefaultRaycastLayers);

  int Layer() const { return _layer; }

  /// Raised, at the next fixed tick, when this collider begins and ceases to overlap another, if either is a trigger.
  Event<Ref<Collider>> TriggerEntered;
  Event<Ref<Collider>> TriggerExited;

  /// The upright rectangle around the shape, in world units.
  Rect Bounds() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  class Placements;
  struct Standing;
  /// What a search found of another collider, while neither has moved since.
  struct Met {
    std::uint64_t Mine = 0;
    std::uint64_t Theirs = 0;
    bool Touching = false;
  };

  void UpdateContacts();
  /// Raises what began and ceased since the last search.
  void Touch(std::vector<Ref<Collider>> touching);
  const std::vector<Vector2>& Corners() const;
  const QPainterPath& WorldShape(Placements& placements) const;
  /// The upright rectangle around the shape and a little more, which is found without making the shape.
  const QRectF& RoughBounds(Placements& placements) const;
  const QPainterPath& ShapeOf(Standing& standing) const;
  const QRectF& RoughOf(Standing& standing) const;
  /// Where the collider stands now in its world, kept from an earlier search while nothing has moved it.
  Standing& StandingNow(Placements& placements) const;
  /// Works out where the collider stands now, into the lists that the standing already has.
  void Survey(Standing& standing) const;
  bool Unmoved(const Standing& standing) const;
  void Forget() const;
  static void ForgetTheMoved();
  static void WatchUpdates(QQuickWindow& window);

  /// The corners of a polygon, read from the template until its points change.
  mutable std::optional<std::vector<Vector2>> _corners;
  /// Whether a shape without corners is the ellipse in the item, read from the template until that changes.
  mutable std::optional<bool> _round;
  mutable std::unique_ptr<Standing> _standing;
  /// By the other collider, what this one's search found of it last, if it came near.
  std::vector<std::pair<const Collider*, Met>> _met;
  bool _isTrigger = false;
  int _layer = 0;
  std::vector<Ref<Collider>> _contacts;
};

}  // namespace Platform
