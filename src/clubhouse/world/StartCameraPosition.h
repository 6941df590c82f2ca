#pragma once

#include <optional>

#include "platform/math/Geometry.h"

namespace Plumtide::Scenes::Clubhouse {

/// Where the camera of the next clubhouse scene starts, so that a player comes back from a round to where they left.
/// A login clears it.
inline std::optional<Vector2> StartCameraPosition;

}  // namespace Plumtide::Scenes::Clubhouse
