#pragma once

#include <optional>

#include "platform/scene/Wired.h"

namespace Plumtide::Scenes::Clubhouse {

/// The rectangle of the world that the map's camera must keep its view within.
class CameraBounds final : public Component {
 public:
  /// From its lower left corner.
  Rect BoundsRect() {
    if (!_boundsRect) _boundsRect = Rect{*_position - *_size / 2, *_size};
    return *_boundsRect;
  }

 private:
  /// The middle of the rectangle, in world units.
  Wired<Vector2> _position{this, "position"};
  Wired<Vector2> _size{this, "size"};
  std::optional<Rect> _boundsRect;
};

}  // namespace Plumtide::Scenes::Clubhouse
