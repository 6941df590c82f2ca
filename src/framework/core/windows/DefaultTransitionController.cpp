/*
 * Reports a transition's begin at once and its end after a short wait, and chooses between a
 * transition found on the view's node and this one.
 */
#include "framework/core/windows/DefaultTransitionController.h"

#include "platform/scene/Node.h"
#include "platform/tasks/Waits.h"

namespace CV::Framework::Core::WindowSystem::Animation {

Task<> DefaultTransitionController::RunShow() {
  _transitionHandler->OnShowBegin();
  co_await NextFrame();
  // Dispose may have cleared the handler during the wait.
  if (_transitionHandler) _transitionHandler->OnShowEnd();
}

Task<> DefaultTransitionController::RunHide() {
  _transitionHandler->OnHideBegin();
  co_await NextPhase(Phase::PreLateUpdate);
  if (_transitionHandler) _transitionHandler->OnHideEnd();
}

std::shared_ptr<ITransitionController> TransitionOf(const Node& node, ITransitionHandler& view) {
  std::shared_ptr<ITransitionController> transition;
  if (ITransitionController* own = node.GetComponent<ITransitionController>().Get()) {
    // Shares ownership of the whole object while pointing at its interface, so no second owner is
    // made for it.
    transition = {Share(dynamic_cast<Object*>(own)), own};
  } else {
    transition = Make<DefaultTransitionController>();
  }
  transition->Init(view);
  return transition;
}

}  // namespace CV::Framework::Core::WindowSystem::Animation
