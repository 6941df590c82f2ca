/*
 * Fades the panel in and sorts it behind its layer's windows, or switches it off at once.
 */
#include "framework/core/windows/Blocker.h"

#include "platform/animation/Tweens.h"

namespace CV::Framework::Core::WindowSystem {

void Blocker::SetActive(bool active, WindowLayer layer) {
  constexpr int behindTheWindows = -1;

  // A fade still running would go on changing the alpha.
  _fade.Kill();
  _image->SetActive(active);
  if (!active) return _image->SetAlpha(0);
  _fade = Tweens::Fade(*_image, _config.Alpha, _config.AnimationTime).SetEase(Ease::Linear);
  GetNode().OverrideSorting(GetSortingLayer(layer), behindTheWindows);
}

}  // namespace CV::Framework::Core::WindowSystem
