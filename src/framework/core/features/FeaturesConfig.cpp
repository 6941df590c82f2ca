/*
 * Keeps one process-wide map of switches, which Init fills and then announces.
 */
#include "framework/core/features/FeaturesConfig.h"

#include <stdexcept>

namespace CV::Framework::FeaturesConfig {
namespace {

std::map<Feature, bool> featureStates;
Event<> updated;

void SetAll(bool enabled) {
  for (const auto& feature : Enumerators<Feature>) featureStates[feature.Value] = enabled;
}

}  // namespace

void Init(const std::map<Feature, bool>& states, NonExistentFeatureHandling nonExistentFeatureHandling) {
  switch (nonExistentFeatureHandling) {
    case NonExistentFeatureHandling::Enabled:
      SetAll(true);
      break;
    case NonExistentFeatureHandling::Disabled:
      SetAll(false);
      break;
    // States from earlier calls stay; a feature never set stays off.
    case NonExistentFeatureHandling::Ignore:
      break;
    default:
      // Thrown before anything is changed or raised.
      throw std::out_of_range("nonExistentFeatureHandling");
  }
  // Comes after the fill, so that named states override it, and before the event, so that
  // listeners read the final states.
  for (const auto& [feature, enabled] : states) featureStates[feature] = enabled;
  updated.Raise();
}

const Event<>& Updated() { return updated; }

bool IsFeatureEnabled(Feature feature) {
  const auto state = featureStates.find(feature);
  return state != featureStates.end() && state->second;
}

}  // namespace CV::Framework::FeaturesConfig
