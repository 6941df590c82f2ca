#pragma once

#include <vector>

#include "platform/reflection/Describe.h"

namespace Platform {

/// A smooth function through keys with slopes (a cubic Hermite spline). It is level before the first key and after
/// the last.
struct Curve {
  struct Key {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
    DESCRIBE(Key, (), (Time, Value, InTangent, OutTangent))
  };

  float Evaluate(float time) const;

  /// In order of time.
  std::vector<Key> Keys;
  DESCRIBE(Curve, (), (Keys))
};

}  // namespace Platform
