/*
 * Turns the states of a model into what the view's node does: it is shown, hidden or destroyed.
 */
#include "framework/core/mvc/View.h"

#include "framework/core/windows/DefaultTransitionController.h"

using CV::Framework::Core::WindowSystem::Animation::ITransitionController;
using CV::Framework::Core::WindowSystem::Animation::TransitionOf;

namespace CV::Framework::Core::MVC {

void ViewBase::ApplyModel(const std::shared_ptr<IModel>& model) {
  TakeModel(model);
  model->State.Subscribe(_modelSubscription, [this](State state) { ApplyState(state); });
}

void ViewBase::OnDestroy() {
  DestroyEvent.Raise();
  _modelSubscription.End();
  OnDestroyEvent();
}

void ViewBase::ApplyState(State state) {
  switch (state) {
    case State::None:
      return;
    case State::Open:
      // Cleared so that a view hidden and then opened again closes with its transition.
      _hidden = false;
      TransitionController().Show();
      return SetActive(true);
    case State::Hide:
      _hidden = true;
      return SetActive(false);
    case State::Close:
      // A hidden view is inactive and goes at once. A shown one starts its hide transition, and
      // OnHideEnd destroys the node.
      return _hidden ? Close() : TransitionController().Hide();
  }
}

ITransitionController& ViewBase::TransitionController() {
  if (!_transitionController) _transitionController = TransitionOf(GetNode(), *this);
  return *_transitionController;
}

}  // namespace CV::Framework::Core::MVC
