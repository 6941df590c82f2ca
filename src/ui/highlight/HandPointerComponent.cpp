/*
 * Moves a node to its target in each update and, unless a fixed rotation was given, turns it too.
 * Init supplies the callback that SetPosition calls, so it has to run before the first update.
 */
#include "ui/highlight/HandPointerComponent.h"

#include <cmath>
#include <numbers>

namespace Plumtide::Scenes::FTUE::Components {

void HandPointerComponent::Init(WindowLayer layer, int sortOrder, Callback<Vector2()> getTargetPosition,
                                float overrideRotation) {
  _getTargetPosition = std::move(getTargetPosition);
  _overrideRotation = overrideRotation;
  GetNode().OverrideSorting(GetSortingLayer(layer), sortOrder);
  SetPosition();
  if (overrideRotation >= 0) GetNode().SetRotation(overrideRotation);
}

void HandPointerComponent::Awake() { EachFrame(Phase::Update, {this, &HandPointerComponent::SetPosition}); }

void HandPointerComponent::SetPosition() {
  constexpr float nearlyZero = 1e-5f;
  const Vector2 target = _getTargetPosition();
  if (target.Length() < nearlyZero) return;
  GetNode().SetPosition(target);
  if (_overrideRotation >= 0) return;
  // A target at (0, 3) gives 90 - 90 = 0, and one at (3, 0) gives -90.
  GetNode().SetRotation(std::atan2(target.Y, target.X) * 180 / std::numbers::pi_v<float> - 90);
}

}  // namespace Plumtide::Scenes::FTUE::Components
