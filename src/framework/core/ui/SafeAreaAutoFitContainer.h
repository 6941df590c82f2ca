#pragma once

#include "framework/core/Namespaces.h"
#include "platform/scene/Wired.h"

namespace CV::Framework::Core {

/// Anchors a panel that fills the screen to the part of it that no notch or system bar covers.
class SafeAreaAutoFitContainer final : public Component {
 public:
  /// The component calls this itself, with the screen's values.
  void ApplyIfNeeded(Rect safeArea, Vector2 screenSize);

 private:
  void Awake() override;
  void Refresh();

  Wired<bool> _applyToX{this, "applyToX", true};
  Wired<bool> _applyToY{this, "applyToY", true};
  Wired<bool> _checkEveryUpdate{this, "checkEveryUpdate", false};
  Wired<bool> _enableLogging{this, "enableLogging", false};
  Rect _lastSafeArea;
  Vector2 _lastScreenSize;
};

}  // namespace CV::Framework::Core
