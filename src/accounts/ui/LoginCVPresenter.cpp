/*
 * Checks that both inputs are filled and passes them to the login manager, or opens the window for
 * a forgotten password. Each press, and the closing of the view, is also sent out as a click
 * signal.
 */
#include "accounts/ui/LoginCVPresenter.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/ui/ForgotPasswordPresenter.h"
#include "framework/core/signals/SignalBus.h"

namespace CV::Framework::Login::UI {

using namespace Signals;

void LoginCVView::Awake() {
  _buttonLogin->Clicked.Subscribe(this, [this] { LoginEvent.Raise(); });
  _buttonForgotPassword->Clicked.Subscribe(this, [this] { ForgotPasswordEvent.Raise(); });
}

void LoginCVView::OnApplyModel(LoginCVModel& model) {
  _inputFieldEmail->Bind(model.Email);
  _inputFieldPassword->Bind(model.Password);
}

void LoginCVPresenter::OnApplyView(LoginCVView& view) {
  view.LoginEvent.Subscribe(_whileShown, [this] { OnLogin(); });
  view.ForgotPasswordEvent.Subscribe(_whileShown, [this] { OnForgotPassword(); });
}

void LoginCVPresenter::OnCloseView(LoginCVView&) {
  _whileShown.Renew();
  Send(LoginCVClickType::BackClick);
}

void LoginCVPresenter::OnLogin() {
  Send(LoginCVClickType::LoginClick);
  // Both fields are tested before either is acted on, so that two empty ones are both marked, with
  // a single error signal for the pair. Only emptiness counts: the first field also takes a user
  // name, so it is not held to the rule for addresses.
  const bool noEmail = Model->Email.Text->empty();
  const bool noPassword = Model->Password.Text->empty();
  if (noEmail) Model->Email.Error = true;
  if (noPassword) Model->Password.Error = true;
  if (noEmail || noPassword) {
    _signalSender->Send(InvalidInputErrorSignal{.ErrorMessage = std::string(BlankDataErrorMessage)});
    return;
  }
  // Marks left by an earlier attempt go away here, before the sign-in is asked for.
  Model->Email.Error = false;
  Model->Password.Error = false;
  _loginManager->LoginCvUser(*Model->Email.Text, *Model->Password.Text);
}

void LoginCVPresenter::OnForgotPassword() {
  Send(LoginCVClickType::ResetPasswordClick);
  _windowManager->Open<ForgotPasswordPresenter>();
}

void LoginCVPresenter::Send(LoginCVClickType clickType) {
  _signalSender->Send(LoginCVClickSignal{.ClickType = clickType});
}

}  // namespace CV::Framework::Login::UI
