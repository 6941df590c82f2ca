#pragma once

#include "platform/scene/Node.h"

namespace CV::UI::Utils {

/// The node's rectangle in world units.
inline Rect GetWorldRect(const Node& node) {
  const Rect screen = node.ScreenRect();
  const Vector2 min = node.ScreenToWorld(screen.Min);
  return {min, node.ScreenToWorld(screen.Max()) - min};
}

}  // namespace CV::UI::Utils
