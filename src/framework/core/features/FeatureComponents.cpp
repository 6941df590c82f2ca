/*
 * Applies a feature switch once at start and again after each Init of the switches.
 */
#include "framework/core/features/FeatureComponents.h"

namespace CV::Framework {

void ActivationByFeatureState::Start() {
  _switched = _target ? _target.Get() : &GetNode();
  Apply();
  FeaturesConfig::Updated().Subscribe(this, &ActivationByFeatureState::Apply);
}

void ActivationByFeatureState::Apply() {
  // The inequality flips the state when inverted: enabled and inverted gives false, disabled and
  // inverted gives true.
  if (_switched) _switched->SetActive(FeaturesConfig::IsFeatureEnabled(*_feature) != *_inverted);
}

void FeatureStateHandler::Start() {
  Apply();
  FeaturesConfig::Updated().Subscribe(this, &FeatureStateHandler::Apply);
}

void FeatureStateHandler::Apply() {
  const bool enabled = FeaturesConfig::IsFeatureEnabled(*_feature);
  FeatureStateChanged.Raise(enabled);
  FeatureStateChangedInverse.Raise(!enabled);
}

}  // namespace CV::Framework
