/*
 * Turns an ease and a time into progress by picking one "in" curve from a table and mirroring it
 * for the other two forms.
 */
#include "platform/math/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Pieces of one parabola, each with its own middle and height. Neighbours meet at 1: at t = 2 /
// 2.75 both arcs give 1.
float BounceOut(float t) {
  const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of Ease. The other two forms are mirrored from it.
constexpr std::array<float (*)(float), 10> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float time) {
  // Pins the ends, since a family may miss them: the `exp2` curve starts at 1/1024, not 0.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;

  // InOutQuad is 6, so index 5 picks family 5 / 3 = 1 and form 5 % 3 = 2.
  const auto index = static_cast<std::size_t>(ease) - 1;
  const auto in = Families.at(index / 3);
  switch (index % 3) {
    case 0:
      return in(time);
    case 1:
      return 1 - in(1 - time);
    default:
      return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
  }
}

}  // namespace Platform
