/*
 * Carries a press on the form from the button to the login manager. The view turns clicks into
 * events and binds its inputs to the model; the presenter listens to those events while the view
 * is shown and reads the model when the player submits. Input that breaks a rule ends in an error
 * message, and only a form that passes is registered.
 */
#include "accounts/ui/CreateCorvaneUserPresenter.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/login/PrivacyAndTerms.h"
#include "framework/core/signals/SignalBus.h"

namespace CV::Framework::Login::UI {

using namespace Signals;

void CreateCorvaneUserView::Awake() {
  _buttonCreate->Clicked.Subscribe(this, [this] { CreateEvent.Raise(); });
  _buttonTerms->Clicked.Subscribe(this, [this] { TermsEvent.Raise(); });
  _buttonFBSignIn->Clicked.Subscribe(this, [this] { FBSingInEvent.Raise(); });
}

void CreateCorvaneUserView::OnApplyModel(CreateCorvaneUserModel& model) {
  _inputFieldUsername->Bind(model.Username);
  _inputFieldEmail->Bind(model.Email);
  _inputFieldPassword->Bind(model.Password);
  _inputFieldRepeatPassword->Bind(model.RepeatPassword);
}

void CreateCorvaneUserPresenter::OnApplyView(CreateCorvaneUserView& view) {
  view.CreateEvent.Subscribe(_whileShown, [this] { OnCreate(); });
  view.TermsEvent.Subscribe(_whileShown, [this] { _privacyAndTermsProvider->ShowPrivacyAndTerms(); });
  view.FBSingInEvent.Subscribe(_whileShown, [this] { _loginManager->FbLogin(); });
}

void CreateCorvaneUserPresenter::OnCloseView(CreateCorvaneUserView&) {
  // Without this the handlers of the closed view would stay subscribed, and showing it again would
  // add a second set.
  _whileShown.Renew();
  _signalSender->Send(CreateAccountClickSignal{.ClickType = CreateAccountClickType::BackClick});
}

// The click is reported before the check, so refused attempts count too. Several fields can be
// marked at once but one message is shown, the e-mail's first: "ab" typed twice marks both
// password fields and says the password is too short, while "abc" and "abd" mark just the second
// and give the last message.
void CreateCorvaneUserPresenter::OnCreate() {
  _signalSender->Send(CreateAccountClickSignal{.ClickType = CreateAccountClickType::CreateClick});
  if (!CheckInput()) {
    if (*Model->Email.Error) {
      _loginManager->ShowError("Wrong e-mail.");
    } else if (*Model->Password.Error) {
      _loginManager->ShowError("Password is too short.");
    } else {
      _loginManager->ShowError("Password fields does not match.");
    }
    return;
  }
  _loginManager->RegisterCorvaneUser(*Model->Username.Text, *Model->Email.Text, *Model->Password.Text,
                                     SubscribedForNewsletter);
}

bool CreateCorvaneUserPresenter::CheckInput() {
  CreateCorvaneUserModel& model = *Model;
  // The name has no rule.
  model.Username.Error = false;
  return CheckEmailAndPasswordTwice(model.Email, model.Password, model.RepeatPassword);
}

}  // namespace CV::Framework::Login::UI
