/*
 * Sends the guest's address and password to the login manager and turns the answer into a dialog.
 * The base form calls SignUp once its input check has passed; the answer arrives separately,
 * through RegisterGuestResultEvent.
 */
#include "accounts/ui/PtdRegisterGuestPresenter.h"

#include "accounts/login/ILoginManager.h"
#include "ui/dialogs/DialogController.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

using CV::Framework::UI::DialogButton;
using CV::Framework::UI::DialogController;

void PtdRegisterGuestPresenter::SignUp() {
  _loginManager->RegisterGuest(*Model->Email.Text, *Model->Password.Text, SubscribedForNewsletter);
}

void PtdRegisterGuestPresenter::OnApplyView(PtdRegisterGuestView& view) {
  SignUpWithEmailPasswordPresenter::OnApplyView(view);
  // Tied to WhileShown, which the base form renews when the view closes, so the subscription lasts
  // no longer than the view.
  _loginManager->RegisterGuestResultEvent.Subscribe(
      WhileShown, [this](bool success, const std::optional<CV::Framework::HttpClient::Rest::ErrorInfo>& errorInfo) {
        OnResult(success, errorInfo);
      });
}

void PtdRegisterGuestPresenter::OnResult(bool success,
                                         const std::optional<CV::Framework::HttpClient::Rest::ErrorInfo>& errorInfo) {
  // Closing hangs on the dialog's result, whichever button it reports, so a failure ends the form
  // just as a success does.
  WindowManager->Open<DialogController>(SignUpResultDialog(success, errorInfo))
      ->WithResultCallback({this, [this](DialogButton) { Close(); }});
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
