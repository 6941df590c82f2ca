/*
 * Chooses, when a scene starts, whether the main canvas scales with the screen's width or its
 * height.
 */
#include "engine/core/Bootstrap.h"

#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/host/Screen.h"
#include "platform/widgets/Canvas.h"

namespace Plumtide::Engine {

void Bootstrap::Initialize() {
  _windowManagerFactory->GetMainCanvas()->SetMatchWidthOrHeight(GetCanvasWidthHeightMatch());
}

float Bootstrap::GetCanvasWidthHeightMatch() {
  constexpr float wideScreen = 1.7777778f;
  const Vector2 size = Screen::Size();
  // 1024 by 768 gives about 1.33 and so 0; 2400 by 1080 gives about 2.22 and so 1.
  return size.X / size.Y < wideScreen ? 0 : 1;
}

}  // namespace Plumtide::Engine
