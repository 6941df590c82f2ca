#pragma once

#include <numeric>
#include <span>

#include "platform/math/Geometry.h"

namespace Plumtide::Scenes::Game::Utils::VectorHelper {

/// There must be at least one point.
inline Vector2 GetAveragePosition(std::span<const Vector2> points) {
  return std::accumulate(points.begin(), points.end(), Vector2()) / static_cast<float>(points.size());
}

}  // namespace Plumtide::Scenes::Game::Utils::VectorHelper
