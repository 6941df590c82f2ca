/*
 * Shows a waiting dialog that the player gets no button to close, and takes it down again on Hide.
 */
#include "accounts/ui/WaitingController.h"

#include "accounts/ui/AccountFlowDialogs.h"
#include "platform/tasks/Waits.h"

using CV::Framework::Core::WindowSystem::Windows::WindowState;

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

void WaitingController::Show() {
  _dialogController = _windowManager->Open<DialogController>(DialogParameters()
                                                                 .WithTitle("Waiting")
                                                                 .WithMessage("Waiting...")
                                                                 .WithCloseButtonActive(false)
                                                                 .WithCloseOnClickOutside(false));
}

void WaitingController::Hide() {
  if (!_dialogController) return;
  // The dialog has not begun to show yet, so its closing is put off until its state changes; Hide
  // itself returns without waiting.
  if (_dialogController->State() == WindowState::None) {
    CloseOnceShown(_dialogController);
  } else {
    _dialogController->Close();
  }
}

// Takes the pointer by value, so the coroutine keeps the dialog alive while it waits, even if Show
// has since replaced _dialogController.
Task<> WaitingController::CloseOnceShown(std::shared_ptr<DialogController> dialog) {
  co_await WaitUntil([&] { return dialog->State() != WindowState::None; });
  dialog->Close();
}

std::shared_ptr<IWaitingController> NewWaitingController(Container& container) {
  return container.Create<WaitingController>();
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
