#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of a `Slider`, which is a progress bar when it is not interactable.
class Slider final : public Control {
 public:
  Event<float> ValueChanged;

  float Value() const { return Get<float>("value"); }
  void SetValue(float value) { Set("value", std::max(MinValue(), std::min(value, MaxValue()))); }
  float MinValue() const { return Get<float>("minValue"); }
  float MaxValue() const { return Get<float>("maxValue"); }

  void SetRange(float min, float max) {
    Set("minValue", min);
    Set("maxValue", max);
    SetValue(Value());
  }

 private:
  void Awake() override { Forward("valueChanged", "value", ValueChanged); }
};

}  // namespace Platform
