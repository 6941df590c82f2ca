#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

class QPainterPath;

namespace Platform {

/// The handle of a `Collider`: an invisible shape in the world that can be hit and entered while it is active and
/// enabled.
class Collider final : public Widget {
 public:
  /// Every collider that holds the world point, whatever is drawn on top, in the order in which they were enabled.
  static std::vector<Ref<Collider>> OverlapPoint(Vector2 world);

  /// Raised, at the next fixed tick, when this collider begins and ceases to overlap another, if either is a trigger.
  Event<Ref<Collider>> TriggerEntered;
  Event<Ref<Collider>> TriggerExited;

  /// The upright rectangle around the shape, in world units.
  Rect Bounds() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateContacts();
  QPainterPath WorldShape() const;

  bool _isTrigger = false;
  std::vector<Ref<Collider>> _contacts;
};

}  // namespace Platform
