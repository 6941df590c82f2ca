/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * slopes.
 */
#include "platform/math/Curve.h"

#include <algorithm>

namespace Platform {

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return 0;
  // The first key strictly later than the time, so `span` below is above zero even where keys
  // share a time.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  if (next == Keys.begin()) return next->Value;
  const Key& from = *std::prev(next);
  if (next == Keys.end()) return from.Value;

  const float span = next->Time - from.Time;
  const float t = (time - from.Time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.Value + t * span * from.OutTangent) +
         t * t * ((3 - 2 * t) * next->Value - rest * span * next->InTangent);
}

}  // namespace Platform
