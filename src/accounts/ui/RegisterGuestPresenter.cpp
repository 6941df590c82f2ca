/*
 * Registers the guest through the login manager and reports the outcome in a dialog. The request
 * and its answer are separate: SignUp only sends, and RegisterGuestResultEvent later leads to
 * OnResult.
 */
#include "accounts/ui/RegisterGuestPresenter.h"

#include "accounts/login/ILoginManager.h"
#include "ui/dialogs/DialogController.h"

namespace CV::Framework::Login::UI {

using Framework::UI::DialogButton;
using Framework::UI::DialogController;

void RegisterGuestPresenter::SignUp() {
  _loginManager->RegisterGuest(*Model->Email.Text, *Model->Password.Text, SubscribedForNewsletter);
}

void RegisterGuestPresenter::OnApplyView(RegisterGuestView& view) {
  // The base call connects the view's SignUpEvent to the input check; without it the create button
  // would never reach SignUp.
  SignUpWithEmailPasswordPresenter::OnApplyView(view);
  _loginManager->RegisterGuestResultEvent.Subscribe(
      WhileShown, [this](bool success, const std::optional<HttpClient::Rest::ErrorInfo>& errorInfo) {
        OnResult(success, errorInfo);
      });
}

void RegisterGuestPresenter::OnResult(bool success, const std::optional<HttpClient::Rest::ErrorInfo>& errorInfo) {
  // However the notice ends, the form ends with it.
  WindowManager->Open<DialogController>(SignUpResultDialog(success, errorInfo))
      ->WithResultCallback({this, [this](DialogButton) { Close(); }});
}

}  // namespace CV::Framework::Login::UI
