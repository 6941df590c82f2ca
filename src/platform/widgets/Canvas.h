#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// The handle of a `ScreenCanvas`: it covers the screen, and scales its units so that a layout made for the reference
/// resolution holds on any other. Its local points are canvas positions, with the origin in the centre.
class Canvas final : public Widget {
 public:
  /// Screen pixels to a canvas unit.
  float ScaleFactor() const { return Get<float>("rasterScale"); }

  void SetReferenceResolution(Vector2 resolution);
  void SetScreenMatchMode(ScreenMatchMode mode) { Set("matchMode", static_cast<int>(mode)); }
  /// 0 keeps the reference width, 1 the reference height.
  void SetMatchWidthOrHeight(float match) { Set("match", match); }

 private:
  void Awake() override;
};

}  // namespace Platform
