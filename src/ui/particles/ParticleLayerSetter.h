#pragma once

#include <vector>

#include "framework/core/windows/WindowLayer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::Components {

/// Draws the particle systems below it on a window's layer, whatever their parents.
class ParticleLayerSetter final : public Component {
 public:
  void SetLayerSettings(WindowLayer layer, int sortingOrder);

 private:
  void Awake() override;

  /// Every particle system among its children.
  std::vector<Ref<ParticleSystem>> _particleSystemRenderers;
};

}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::Components
