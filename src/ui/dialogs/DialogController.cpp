/*
 * Reports how a dialog ended to one callback: a press reports its button and then closes the
 * window, while a close from elsewhere reports None. Both subscriptions last until OnDispose.
 */
#include "ui/dialogs/DialogController.h"

using CV::Framework::Core::WindowSystem::Windows::WindowState;

namespace CV::Framework::UI {

DialogController& DialogController::WithResultCallback(ResultCallback callback) {
  SetResultCallback(std::move(callback));
  return *this;
}

void DialogController::OnApplyView(DialogView& view) {
  Model->State.Subscribe(_untilClosed, [this](WindowState state) {
    if (state == WindowState::Close && !_closedByButton) _resultCallback(DialogButton::None);
  });
  view.ButtonClicked.Subscribe(_untilClosed, [this](DialogButton button) { OnButtonClicked(button); });
}

void DialogController::OnButtonClicked(DialogButton button) {
  // Set before Close, so that the Close state which follows does not report None as a second
  // answer.
  _closedByButton = true;
  _resultCallback(button);
  Close();
}

void DialogController::OnDispose() {
  _untilClosed.End();
  _resultCallback = nullptr;
}

}  // namespace CV::Framework::UI
