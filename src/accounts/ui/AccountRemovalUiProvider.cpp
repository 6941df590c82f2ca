/*
 * Opens the dialogs of an account removal and gives each one's window controller back to the
 * caller. The two questions pass both callbacks to Answer, while the two results have one way out
 * and use Acknowledge. Nothing is remembered between calls, so the order of the dialogs, and the
 * step from the first question to the second, lie with the caller.
 */
#include "accounts/ui/AccountRemovalUiProvider.h"

#include "accounts/ui/AccountFlowDialogs.h"
#include "accounts/ui/WaitingController.h"
#include "framework/config/localization/LocalizationManager.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

std::shared_ptr<IWindowController> AccountRemovalUiProvider::OpenConfirmation1Dialog(Action confirmCallback,
                                                                                     Action cancelCallback) {
  return Open(*_windowManager, Question("accountdeletion_confirmation01_title", "accountdeletion_confirmation01_desc"),
              Answer(confirmCallback, cancelCallback));
}

std::shared_ptr<IWindowController> AccountRemovalUiProvider::OpenConfirmation2Dialog(Action confirmCallback,
                                                                                     Action cancelCallback) {
  return Open(*_windowManager, Question("accountdeletion_confirmation02_title", "accountdeletion_confirmation02_desc"),
              Answer(confirmCallback, cancelCallback));
}

// The parameter has no name because the success text takes nothing from the response; the
// interface passes it all the same.
std::shared_ptr<IWindowController> AccountRemovalUiProvider::OpenSuccessfulResultDialog(
    const AccountRemoval::RemovalResponse&, Action confirmCallback) {
  return Open(*_windowManager,
              Notice("accountdeletion_success_title", "accountdeletion_success_desc").WithLocalizedButton("btn_ok"),
              Acknowledge(confirmCallback));
}

std::shared_ptr<IWindowController> AccountRemovalUiProvider::OpenFailedResultDialog(
    const std::optional<AccountRemoval::RemovalResponse>& response, Action confirmCallback) {
  // Before the server was asked there is no code to show, and the dialog says only that it failed.
  const std::int64_t errorCode = response ? response->ErrorCode : 0;
  // The message starts empty because it needs an argument, which a bare key can't carry. It is
  // localized below with the code as text: an ErrorCode of 12 fills in "12", and a missing
  // response fills in "0".
  DialogParameters parameters = Notice("accountdeletion_failed_title", "");
  parameters.WithMessage(Localize("accountdeletion_failed_desc", {{"errorCode", std::to_string(errorCode)}}))
      .WithLocalizedButton("btn_ok");
  return Open(*_windowManager, parameters, Acknowledge(confirmCallback));
}

// This alone needs the container; the dialogs make do with the window manager.
std::shared_ptr<IWaitingController> AccountRemovalUiProvider::GetWaitingController() {
  return NewWaitingController(*_diContainer);
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
