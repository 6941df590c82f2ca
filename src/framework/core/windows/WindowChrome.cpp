/*
 * Takes the chrome away at once when its window is covered, and fades it back in over 0.15 seconds
 * when it is uncovered.
 */
#include "framework/core/windows/WindowChrome.h"

#include "framework/core/windows/WindowView.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/Node.h"

namespace CV::Framework::Core {

void WindowChrome::SetCovered(bool covered) {
  constexpr Seconds comingBack = 0.15s;

  if (covered == !GetNode().IsActiveSelf()) return;
  // A fade cut short by a new cover must not go on changing the alpha.
  _fade.Kill();
  GetNode().SetActive(!covered);
  if (covered) return;
  GetNode().SetAlpha(0);
  _fade = Tweens::Fade(GetNode(), 1, comingBack);
}

Ref<Button> WindowChrome::TappableCloseButton() const {
  return _closeButton && WindowSystem::Windows::IsTappable(*_closeButton) ? Ref<Button>(_closeButton) : nullptr;
}

}  // namespace CV::Framework::Core
