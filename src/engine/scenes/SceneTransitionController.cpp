#include "engine/scenes/SceneTransitionController.h"

namespace Plumtide::Scenes::Generic::UI {

Task<> SceneTransitionController::StartTransition() {
  if (std::exchange(_activated, true)) co_return;
  // An end that the animator has not yet taken would uncover this transition.
  _animator->ResetTrigger(EndTrigger);
  _animator->SetTrigger(StartTrigger);
  co_await Delay(std::chrono::floor<std::chrono::milliseconds>(_animator->StateLength()));
}

void SceneTransitionController::EndTransition() {
  if (std::exchange(_activated, false)) _animator->SetTrigger(EndTrigger);
}

}  // namespace Plumtide::Scenes::Generic::UI
