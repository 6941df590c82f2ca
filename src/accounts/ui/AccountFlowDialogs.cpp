/*
 * Builds the dialogs of the account flows and links their buttons to the flows' actions. Notice
 * and Question make the parameters, Answer and Acknowledge make the callback, and Open or
 * OpenDeferred brings the two together. Open returns the controller directly, whereas OpenDeferred
 * returns a task for it.
 */
#include "accounts/ui/AccountFlowDialogs.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

DialogParameters Notice(std::string titleKey, std::string messageKey) {
  DialogParameters parameters;
  parameters.WithTitleKey(std::move(titleKey)).WithMessageKey(std::move(messageKey)).WithCloseButtonActive(false);
  return parameters;
}

DialogParameters Question(std::string titleKey, std::string messageKey) {
  // The order counts: Answer takes the first button as the confirmation, so btn_confirm has to be
  // added before btn_cancel.
  return Notice(std::move(titleKey), std::move(messageKey))
      .WithLocalizedButton("btn_confirm")
      .WithLocalizedButton("btn_cancel");
}

DialogController::ResultCallback Answer(Action confirm, Action cancel) {
  // Both actions are captured by copy, as the callback runs after this function has returned.
  return {confirm.Owner(), [confirm, cancel](DialogButton button) {
            if (button == DialogButton::First) {
              confirm();
            } else {
              cancel();
            }
          }};
}

DialogController::ResultCallback Acknowledge(Action confirm) {
  return {confirm.Owner(), [confirm](DialogButton) { confirm(); }};
}

std::shared_ptr<IWindowController> Open(IWindowManager& windows, const DialogParameters& parameters,
                                        DialogController::ResultCallback callback) {
  auto dialog = windows.Open<DialogController>(parameters);
  dialog->SetResultCallback(std::move(callback));
  return dialog;
}

Task<std::shared_ptr<IWindowController>> OpenDeferred(IWindowManager& windows, DialogParameters parameters,
                                                      DialogController::ResultCallback callback) {
  TaskCompletionSource<std::shared_ptr<IWindowController>> opened;
  windows.DeferredOpen<DialogController>({callback.Owner(),
                                          [opened, callback](const DeferredWindowInfo& info) mutable {
                                            // The callback is set before the task completes, so
                                            // whoever awaits it gets a dialog whose buttons
                                            // already answer. If there is no DialogController, the
                                            // task still completes, with null.
                                            const auto dialog = info.ControllerAs<DialogController>();
                                            if (dialog) dialog->SetResultCallback(callback);
                                            opened.TrySetResult(dialog);
                                          }},
                                         true, parameters);
  return opened.GetTask();
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
