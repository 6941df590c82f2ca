/*
 * Supplies the e-mail sign-up flow with its form, its waiting notice and its failure dialog. The
 * form and the failure dialog are opened deferred and handed over through tasks, while the waiting
 * controller is created at once and shows nothing until its Show is called.
 */
#include "accounts/ui/SigningUpWithEmailUiProvider.h"

#include "accounts/ui/AccountFlowDialogs.h"
#include "accounts/ui/UpdateEmailPasswordWindowController.h"
#include "accounts/ui/WaitingController.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

Task<std::shared_ptr<SigningUpWithEmail::ISignUpWindowController>>
SigningUpWithEmailUiProvider::OpenSignUpWithEmailWindow() {
  TaskCompletionSource<std::shared_ptr<SigningUpWithEmail::ISignUpWindowController>> opened;
  // The deferred open reports through a callback, and the completion source turns that into a task
  // to await. The lambda is mutable because it completes its own copy of that source.
  _windowManager->DeferredOpen<UpdateEmailPasswordWindowController>(
      {this, [opened](const DeferredWindowInfo& info) mutable {
         opened.TrySetResult(info.ControllerAs<UpdateEmailPasswordWindowController>());
       }});
  co_return co_await opened.GetTask();
}

std::shared_ptr<IWaitingController> SigningUpWithEmailUiProvider::GetWaitingController() {
  return NewWaitingController(*_diContainer);
}

Task<std::shared_ptr<IWindowController>> SigningUpWithEmailUiProvider::OpenFailedResultDialog(Action confirmCallback,
                                                                                              const std::string&) {
  DialogParameters parameters;
  parameters.WithTitle("Failure")
      .WithMessage("Sign up failed")
      .WithButton("OK")
      .WithCloseButtonActive(false)
      .WithCloseOnClickOutside(false);
  // Owned by the confirm action's owner, not by this provider. Only the first button, the OK
  // above, runs the action; another result is ignored.
  const DialogController::ResultCallback onButton{confirmCallback.Owner(), [confirmCallback](DialogButton button) {
                                                    if (button == DialogButton::First) confirmCallback();
                                                  }};
  return OpenDeferred(*_windowManager, parameters, onButton);
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
