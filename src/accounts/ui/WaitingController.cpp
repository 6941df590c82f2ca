#include "accounts/ui/WaitingController.h"

#include "accounts/ui/AccountFlowDialogs.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

void WaitingController::Show() {
  _dialogController = _windowManager->Open<DialogController>(DialogParameters()
                                                                 .WithTitle("Waiting")
                                                                 .WithMessage("Waiting...")
                                                                 .WithCloseButtonActive(false)
                                                                 .WithCloseOnClickOutside(false));
}

void WaitingController::Hide() {
  if (_dialogController) _dialogController->Close();
}

std::shared_ptr<IWaitingController> NewWaitingController(Container& container) {
  return container.Create<WaitingController>();
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
