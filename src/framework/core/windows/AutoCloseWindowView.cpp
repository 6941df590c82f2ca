/*
 * Follows the window model's state with a transition that has no animation. ApplyModel must come
 * before Init, which reads the model's current state.
 */
#include "framework/core/windows/AutoCloseWindowView.h"

namespace CV::Framework::Core::WindowSystem::Windows {

void AutoCloseWindowView::ApplyModel(const std::shared_ptr<IWindowModel>& model) {
  _model = model;
  model->State.Subscribe(this, &AutoCloseWindowView::ApplyState);
}

void AutoCloseWindowView::Init() {
  _initialized = true;
  ApplyState(*_model->State);
}

void AutoCloseWindowView::ApplyState(WindowState state) {
  // Changes before Init are passed over, as Init applies whatever state holds by then.
  if (!_initialized) return;
  switch (state) {
    case WindowState::None:
      return;
    case WindowState::Open:
      _hidden = false;
      return _transitionController->Show();
    case WindowState::Hide:
      _hidden = true;
      return _transitionController->Hide();
    case WindowState::Close:
      // A close without a hide before it starts one, and OnHideEnd then does the closing; after a
      // hide it is done here.
      if (!_hidden) return _transitionController->Hide();
      HideEndEvent.Raise();
      return Close();
  }
}

void AutoCloseWindowView::OnHideEnd() {
  const WindowState state = *_model->State;
  CheckStateAtHideEnd(state);
  HideEndEvent.Raise();
  if (state == WindowState::Close) Close();
}

void AutoCloseWindowView::Close() {
  EndLifetime();
  ViewDestroyedEvent.Raise();
}

}  // namespace CV::Framework::Core::WindowSystem::Windows
