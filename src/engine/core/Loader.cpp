/*
 * Plays one fade animation forward to show the overlay and backwards to hide it, and lets a failed
 * login connection hide it too.
 */
#include "engine/core/Loader.h"

#include "framework/core/shared/SharedLoginModel.h"

using CV::Framework::SharedModels::Login::LoginState;

namespace Plumtide::Engine::Core {

void Loader::Awake() {
  constexpr int aboveTheDialogs = 1000;

  if (_loginModel) {
    _loginModel->State().Subscribe(this, [this](LoginState state) {
      if (state == LoginState::ConnectToGameServerFailed) SetActive(false);
    });
  }
  if (_canvas) _canvas->OverrideSorting(SortingLayer::Dialog, aboveTheDialogs);
}

void Loader::SetActive(bool active) {
  if (active) {
    GetNode().SetActive(true);
    _fadeAnimation->GetTween().PlayForward();
  } else {
    _fadeAnimation->GetTween().PlayBackwards();
  }
  // Changes at once, not at the end of the fade, so taps already pass through an overlay that is
  // still fading out.
  _canvasGroup->SetBlocksInput(active);
}

}  // namespace Plumtide::Engine::Core
