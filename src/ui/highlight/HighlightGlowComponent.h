#pragma once

#include "framework/core/windows/WindowLayer.h"
#include "platform/scene/Wired.h"

namespace Plumtide::Scenes::FTUE::Components {

/// An outline around its parent, which pulses until it is destroyed.
class HighlightGlowComponent final : public Component {
 public:
  /// How far it swells on each axis. Counts only before its first frame.
  void SetScaleToValue(Vector2 scale) { *_scaleToValue = scale; }
  Vector2 ScaleToValue() const { return *_scaleToValue; }
  void OverrideSorting(WindowLayer layer, int sortOrder);
  /// As a multiple of its parent's size.
  void SetRectScale(Vector2 scale);

 private:
  void Start() override;

  Wired<Node> _image{this, "image"};
  Wired<Seconds> _scaleTime{this, "scaleTime", 1s};
  Wired<Vector2> _scaleToValue{this, "scaleToValue", {1.1f, 1.1f}};
  Wired<Seconds> _fadeTime{this, "fadeTime", 1s};
  Wired<float> _fadeToValue{this, "fadeToValue", 0.3f};
};

}  // namespace Plumtide::Scenes::FTUE::Components
