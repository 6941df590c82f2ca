#pragma once

#include <optional>

#include "framework/core/Namespaces.h"
#include "platform/widgets/Canvas.h"

namespace CV::Framework::Core::WindowSystem {

struct BlockerConfig {
  Seconds AnimationTime = 0.1s;
  float Alpha = 0.3f;
};

/// How a scene's main canvas scales and sorts.
struct WindowSystemConfig {
  /// The canvas's order among the other canvases of the screen.
  int Depth = -1;
  /// 0 keeps the reference width, 1 the reference height.
  float CanvasScaler = 0;
  std::optional<Vector2> ReferenceResolution;
  Platform::ScreenMatchMode ScreenMatchMode = Platform::ScreenMatchMode::MatchWidthOrHeight;
  WindowSystem::BlockerConfig BlockerConfig;
};

}  // namespace CV::Framework::Core::WindowSystem
