#pragma once

#include "framework/core/Namespaces.h"
#include "platform/scene/Wired.h"

namespace CV::Framework::UI::Colors {

/// Tints its node and all below it.
class CanvasNestedColorChanger final : public Component {
 public:
  Wired<Platform::Color> Color{this, "color", {}};
  /// Tints every frame, and not only when the colour has changed.
  Wired<bool> ForceUpdate{this, "forceUpdate", false};

 private:
  void Awake() override {
    EachFrame(Phase::LateUpdate, {this, [this] {
                                    if (*ForceUpdate || GetNode().Tint() != *Color) Apply();
                                  }});
  }

  void OnEnable() override { Apply(); }
  void Apply() { GetNode().SetTint(*Color); }
};

}  // namespace CV::Framework::UI::Colors
