#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of a `Polyline`.
class Polyline final : public Widget {
 public:
  /// As seen from the node's pivot.
  void SetPoints(const std::vector<Vector2>& points);
  void SetColor(Color color) { Set("color", color); }
};

}  // namespace Platform
