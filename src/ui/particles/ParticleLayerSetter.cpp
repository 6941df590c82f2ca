/*
 * Collects the particle systems below its node once, in Awake, and later moves them to the given
 * layer and order.
 */
#include "ui/particles/ParticleLayerSetter.h"

namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::Components {

void ParticleLayerSetter::Awake() { _particleSystemRenderers = GetNode().GetComponentsInChildren<ParticleSystem>(); }

void ParticleLayerSetter::SetLayerSettings(WindowLayer layer, int sortingOrder) {
  for (const Ref<ParticleSystem>& renderer : _particleSystemRenderers) {
    // A system destroyed since Awake is passed over.
    if (renderer) renderer->GetNode().OverrideSorting(GetSortingLayer(layer), sortingOrder);
  }
}

}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::Components
