/*
 * Takes one entry, sends it as a request and shows the answer in a dialog. The request and its
 * answer are apart: OnSend returns at once, and the response arrives later as a signal, which is
 * heard only while the view is shown. A window closed in the meantime therefore shows no notice.
 */
#include "accounts/ui/ForgotPasswordPresenter.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/web/LoginWebSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/text/Strings.h"
#include "ui/dialogs/DialogController.h"

using CV::Framework::Login::Rest::Response::PasswordResetResponse;
using CV::Framework::Login::Rest::Response::UsernameRecoveryResponse;

namespace CV::Framework::Login::UI {

using Framework::UI::DialogController;
using Framework::UI::Dialog::Configuration::DialogParameters;

void ForgotPasswordView::Awake() {
  _buttonSend->Clicked.Subscribe(this, [this] { SendEvent.Raise(); });
}

void ForgotPasswordPresenter::OnApplyView(ForgotPasswordView& view) {
  view.SendEvent.Subscribe(_whileShown, [this] { OnSend(); });
  _signalSubscriber->Subscribe(_whileShown, this, &ForgotPasswordPresenter::OnPasswordReset);
  _signalSubscriber->Subscribe(_whileShown, this, &ForgotPasswordPresenter::OnUsernameRecovery);
}

void ForgotPasswordPresenter::OnSend() {
  // Spaces around the entry are dropped before the test, so an entry of spaces alone is marked as
  // an error and nothing is sent. The trimmed copy is what goes to the login manager; the text in
  // the field stays as typed.
  const std::string entry(Trim(*Model->Email.Text));
  if (entry.empty()) {
    Model->Email.Error = true;
    return;
  }
  Model->Email.Error = false;
  // One field takes either: an address has its name mailed, a name has its password reset.
  if (Contains(entry, "@")) {
    _loginManager->RecoverUsername(entry);
  } else {
    _loginManager->ResetPassword(entry);
  }
}

// A failure shows the server's own message. If there is none, the dialog still opens, with its
// title and an empty text.
void ForgotPasswordPresenter::OnPasswordReset(const PasswordResetResponse& response) {
  std::string message;
  if (response.Success) {
    message = PasswordResetSuccessMessage;
  } else if (response.ErrorInfo && response.ErrorInfo->Message) {
    message = *response.ErrorInfo->Message;
  }
  ShowNotice("Password Reset", message);
}

void ForgotPasswordPresenter::OnUsernameRecovery(const UsernameRecoveryResponse& response) {
  ShowNotice("Username Recovery", UsernameRecoveryMessage(response));
  // Emptied after failure as well as success. After success the same field is where the player
  // enters the mailed name to reset the password, and the old address would be in the way.
  Model->Email.Text = "";
}

// The first source that applies decides: success, then the texts for single inputs, then the API's
// message, then the code with its message. Once ErrorMessage is present, ErrorInfo is not looked
// at, even if the result is empty.
std::string ForgotPasswordPresenter::UsernameRecoveryMessage(const UsernameRecoveryResponse& response) {
  if (response.Success) return std::string(UsernameRecoverySuccessMessage);
  if (response.ErrorMessage) {
    const auto& fields = response.ErrorMessage->UserInputErrorMessages;
    if (fields && !fields->empty()) {
      std::string joined;
      // Each text gets its own line, the last one also ending in a line break; the field names are
      // left out.
      for (const auto& [field, text] : *fields) joined += text + "\n";
      return joined;
    }
    const auto& api = response.ErrorMessage->ApiErrorMessage;
    return api && !IsBlank(*api) ? *api : "";
  }
  if (response.ErrorInfo) {
    // A code of 7 with the message "Not found" gives "7 Not found".
    return fmt::format("{0} {1}", response.ErrorInfo->Code, response.ErrorInfo->Message.value_or(""));
  }
  return "";
}

// The close button and the click outside are both switched off, which leaves OK as the way this
// dialog offers to dismiss it.
void ForgotPasswordPresenter::ShowNotice(std::string title, std::string message) {
  WindowManager->Open<DialogController>(DialogParameters()
                                            .WithTitle(std::move(title))
                                            .WithMessage(std::move(message))
                                            .WithCloseButtonActive(false)
                                            .WithCloseOnClickOutside(false)
                                            .WithButton("OK"));
}

}  // namespace CV::Framework::Login::UI
