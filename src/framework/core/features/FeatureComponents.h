#pragma once

#include "framework/core/features/FeaturesConfig.h"
#include "platform/scene/Wired.h"

namespace CV::Framework {

/// Shows a node (its own, unless `target` names another) only while a feature is on, or with `inverted`, off.
class ActivationByFeatureState final : public Component {
 private:
  void Start() override;
  void Apply();

  Wired<Node> _target{this, "target", nullptr};
  Wired<Feature> _feature{this, "feature"};
  Wired<bool> _inverted{this, "inverted", false};
  Ref<Node> _switched;
};

/// Tells the views of its template whether a feature is on: when it starts, and after each change of the switches.
class FeatureStateHandler final : public Component {
 public:
  Event<bool> FeatureStateChanged;
  Event<bool> FeatureStateChangedInverse;

 private:
  void Start() override;
  void Apply();

  Wired<Feature> _feature{this, "feature"};
};

}  // namespace CV::Framework
