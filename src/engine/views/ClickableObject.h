#pragma once

#include <set>

#include "platform/scene/Component.h"

namespace Platform {
struct Finger;
}

namespace Plumtide::Engine::Components {

/// Makes the collider on or below its node tappable.
class ClickableObject final : public Component {
 public:
  /// A press that began on the collider was released.
  Event<> ObjectClicked;

 private:
  void Awake() override;
  void OnDisable() override { _pressingFingers.clear(); }
  void OnFingerDown(const Finger& finger);
  void OnFingerUp(const Finger& finger);

  std::set<int> _pressingFingers;
};

}  // namespace Plumtide::Engine::Components
