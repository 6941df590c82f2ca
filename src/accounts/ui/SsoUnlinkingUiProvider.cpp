/*
 * Builds the dialogs of the unlinking flow from text keys and connects their buttons to the
 * actions the flow passes in. The two confirmations open deferred and return tasks; the two result
 * notices open directly and return their controller. No state is kept between calls, so the
 * sequence of dialogs is up to the caller.
 */
#include "accounts/ui/SsoUnlinkingUiProvider.h"

#include "accounts/ui/AccountFlowDialogs.h"
#include "accounts/ui/WaitingController.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

Task<std::shared_ptr<IWindowController>> SsoUnlinkingUiProvider::OpenConfirmation1Dialog(Action confirmCallback,
                                                                                         Action cancelCallback) {
  return OpenDeferred(*_windowManager,
                      Question("accountdeletion_ssoconfirmation01_title", "accountdeletion_ssoconfirmation01_desc"),
                      Answer(confirmCallback, cancelCallback));
}

// Nothing leads here from the first question: the caller opens this one itself, typically from the
// first one's confirm action.
Task<std::shared_ptr<IWindowController>> SsoUnlinkingUiProvider::OpenConfirmation2Dialog(Action confirmCallback,
                                                                                         Action cancelCallback) {
  return OpenDeferred(*_windowManager,
                      Question("accountdeletion_ssoconfirmation02_title", "accountdeletion_ssoconfirmation02_desc"),
                      Answer(confirmCallback, cancelCallback));
}

// The caller has the controller as soon as this returns, with nothing to await.
std::shared_ptr<IWindowController> SsoUnlinkingUiProvider::OpenSuccessfulResultDialog(Action confirmCallback) {
  return Open(
      *_windowManager,
      Notice("accountdeletion_ssosuccess_title", "accountdeletion_ssosuccess_desc").WithLocalizedButton("btn_ok"),
      Acknowledge(confirmCallback));
}

// The error is left unnamed because the notice shows the same localized text whatever the reason
// was.
std::shared_ptr<IWindowController> SsoUnlinkingUiProvider::OpenFailedResultDialog(Action confirmCallback,
                                                                                  const std::optional<std::string>&) {
  return Open(*_windowManager,
              Notice("accountdeletion_ssofailed_title", "accountdeletion_ssofailed_desc").WithLocalizedButton("btn_ok"),
              Acknowledge(confirmCallback));
}

// A new controller for each call, so showing and hiding must go through the same returned pointer.
std::shared_ptr<IWaitingController> SsoUnlinkingUiProvider::GetWaitingController() {
  return NewWaitingController(*_diContainer);
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
