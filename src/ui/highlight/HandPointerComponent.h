#pragma once

#include "framework/core/windows/WindowLayer.h"
#include "platform/scene/Wired.h"

namespace Plumtide::Scenes::FTUE::Components {

/// The tutorial's hand, which follows its target in every frame.
class HandPointerComponent final : public Component {
 public:
  /// With a negative rotation it points away from the middle of the world. While the target's world position is
  /// zero, it stays where it is.
  void Init(WindowLayer layer, int sortOrder, Callback<Vector2()> getTargetPosition, float overrideRotation);

 private:
  void Awake() override;
  void SetPosition();

  Callback<Vector2()> _getTargetPosition;
  float _overrideRotation = -1;
};

}  // namespace Plumtide::Scenes::FTUE::Components
