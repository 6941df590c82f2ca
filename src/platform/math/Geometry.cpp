/*
 * Rotates vectors and measures their angle, taking and giving degrees but computing in radians.
 */
#include "platform/math/Geometry.h"

#include <numbers>

namespace Platform {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

Vector2 Vector2::Rotated(float degrees) const {
  const float sine = std::sin(degrees * RadiansPerDegree);
  const float cosine = std::cos(degrees * RadiansPerDegree);
  return {X * cosine - Y * sine, X * sine + Y * cosine};
}

// Between -180 and 180: (0, 1) gives 90, (0, -1) gives -90.
float Vector2::Angle() const { return std::atan2(Y, X) / RadiansPerDegree; }

}  // namespace Platform
