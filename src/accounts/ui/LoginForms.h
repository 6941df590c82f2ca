#pragma once

// The forms of the login scene, and the e-mail and password form that the account screens derive from.

#include <string>
#include <string_view>

#include "accounts/ui/LoginUiSignals.h"
#include "framework/core/ui/InputFieldWithError.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "net/rest/ErrorInfo.h"
#include "ui/dialogs/DialogParameters.h"

namespace CV::Framework::Core {
class ISignalSender;
class ISignalSubscriber;
}  // namespace CV::Framework::Core

namespace CV::Framework::Login {
class ILoginManager;
class IPrivacyAndTermsProvider;
struct PasswordResetResponse;
struct UsernameRecoveryResponse;
}  // namespace CV::Framework::Login

namespace CV::Framework::Login::UI {

/// Whether the whole text is an address such as "ann.lee@mail.example.org": a word with dots and dashes, an at sign,
/// a word with dashes, and one or more parts of a dot and two or three word characters. Word characters are any
/// letter, decimal digit, combining mark or connector, in any script.
bool MatchesEmailRule(std::string_view email);

/// Each text of a form, with its error mark.
using StringWithError = Core::StringWithError;

// Signing in with a name or an e-mail address, and a password.

class LoginCVModel final : public WindowModel {
 public:
  StringWithError Email;
  StringWithError Password;
};

class LoginCVView final : public WindowView<LoginCVModel> {
 public:
  Event<> LoginEvent;
  Event<> ForgotPasswordEvent;

 private:
  void Awake() override;
  void OnApplyModel(LoginCVModel& model) override;

  Wired<Button> _buttonForgotPassword{this, "buttonForgotPassword"};
  Wired<Button> _buttonLogin{this, "buttonLogin"};
  Wired<InputFieldWithError> _inputFieldEmail{this, "inputFieldEmail"};
  Wired<InputFieldWithError> _inputFieldPassword{this, "inputFieldPassword"};
};

class LoginCVPresenter final : public WindowController<LoginCVView, LoginCVModel> {
 public:
  static constexpr std::string_view BlankDataErrorMessage = "Please fill in all required fields";

  WindowLayer Layer() const override { return WindowLayer::Screen; }

 private:
  void OnApplyView(LoginCVView& view) override;
  void OnCloseView(LoginCVView&) override;
  void OnLogin();
  void OnForgotPassword();
  void Send(Signals::LoginCVClickType clickType);

  Inject<ILoginManager> _loginManager;
  Inject<IWindowManager> _windowManager;
  Inject<ISignalSender> _signalSender;
  Scope _whileShown{this};
};

// Making an account of our own.

class CreateCorvaneUserModel final : public WindowModel {
 public:
  StringWithError Username;
  StringWithError Email;
  StringWithError Password;
  StringWithError RepeatPassword;
};

class CreateCorvaneUserView final : public WindowView<CreateCorvaneUserModel> {
 public:
  Event<> CreateEvent;
  Event<> TermsEvent;
  Event<> FBSingInEvent;

 private:
  void Awake() override;
  void OnApplyModel(CreateCorvaneUserModel& model) override;

  Wired<Button> _buttonCreate{this, "buttonCreate"};
  Wired<Button> _buttonFBSignIn{this, "buttonFBSignIn"};
  Wired<Button> _buttonTerms{this, "buttonTerms"};
  Wired<InputFieldWithError> _inputFieldUsername{this, "inputFieldUsername"};
  Wired<InputFieldWithError> _inputFieldEmail{this, "inputFieldEmail"};
  Wired<InputFieldWithError> _inputFieldPassword{this, "inputFieldPassword"};
  Wired<InputFieldWithError> _inputFieldRepeatPassword{this, "inputFieldRepeatPassword"};
};

class CreateCorvaneUserPresenter final : public WindowController<CreateCorvaneUserView, CreateCorvaneUserModel> {
 public:
  static constexpr bool SubscribedForNewsletter = true;

  WindowLayer Layer() const override { return WindowLayer::Screen; }

 private:
  void OnApplyView(CreateCorvaneUserView& view) override;
  void OnCloseView(CreateCorvaneUserView&) override;
  void OnCreate();
  bool CheckInput();

  Inject<ILoginManager> _loginManager;
  Inject<IPrivacyAndTermsProvider> _privacyAndTermsProvider;
  Inject<ISignalSender> _signalSender;
  Scope _whileShown{this};
};

// A guest with a name of the player's choice.

class CreateGuestUserModel final : public WindowModel {
 public:
  StringWithError Username;
};

class CreateGuestUserView final : public WindowView<CreateGuestUserModel> {
 public:
  Event<> CreateEvent;

 private:
  void Awake() override;
  void OnApplyModel(CreateGuestUserModel& model) override { _inputFieldUsername->Bind(model.Username); }

  Wired<Button> _buttonCreate{this, "buttonCreate"};
  Wired<InputFieldWithError> _inputFieldUsername{this, "inputFieldUsername"};
};

class CreateGuestUserPresenter final : public WindowController<CreateGuestUserView, CreateGuestUserModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Screen; }

 private:
  void OnApplyView(CreateGuestUserView& view) override;
  void OnCloseView(CreateGuestUserView&) override;
  void Send(Signals::LoginGuestClickType clickType);

  Inject<ILoginManager> _loginManager;
  Inject<ISignalSender> _signalSender;
  Scope _whileShown{this};
};

// A forgotten password, or a forgotten name.

class ForgotPasswordModel final : public WindowModel {
 public:
  StringWithError Email;
};

class ForgotPasswordView final : public WindowView<ForgotPasswordModel> {
 public:
  Event<> SendEvent;

 private:
  void Awake() override;
  void OnApplyModel(ForgotPasswordModel& model) override { _inputFieldEmail->Bind(model.Email); }

  Wired<Button> _buttonSend{this, "buttonSend"};
  Wired<InputFieldWithError> _inputFieldEmail{this, "inputFieldEmail"};
};

class ForgotPasswordPresenter final : public WindowController<ForgotPasswordView, ForgotPasswordModel> {
 public:
  static constexpr std::string_view PasswordResetSuccessMessage =
      "A verification code has been sent.\nIf you do not receive an email within a few minutes, make sure to check "
      "your spam folder.";
  static constexpr std::string_view UsernameRecoverySuccessMessage =
      "Your username has been sent by email. Enter it to reset your password.";

  WindowLayer Layer() const override { return WindowLayer::Screen; }

  /// What the dialog says about a recovery.
  static std::string UsernameRecoveryMessage(const UsernameRecoveryResponse& response);

 private:
  void OnApplyView(ForgotPasswordView& view) override;
  void OnCloseView(ForgotPasswordView&) override { _whileShown.Renew(); }
  void OnSend();
  void OnPasswordReset(const PasswordResetResponse& response);
  void OnUsernameRecovery(const UsernameRecoveryResponse& response);
  void ShowNotice(std::string title, std::string message);

  Inject<ILoginManager> _loginManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _whileShown{this};
};

// An e-mail address and a password, twice.

class SignUpWithEmailPasswordModel : public WindowModel {
 public:
  StringWithError Email;
  StringWithError Password;
  StringWithError RepeatPassword;
};

template <class TModel>
class SignUpWithEmailPasswordView : public WindowView<TModel> {
 public:
  Event<> SignUpEvent;

  InputFieldWithError& EmailField() { return *_inputFieldEmail; }

 protected:
  void Awake() override {
    _buttonCreate->Clicked.Subscribe(this, [this] { InvokeSignUpEvent(); });
  }
  void OnApplyModel(TModel& model) override {
    _inputFieldEmail->Bind(model.Email);
    _inputFieldPassword->Bind(model.Password);
    _inputFieldRepeatPassword->Bind(model.RepeatPassword);
  }
  void InvokeSignUpEvent() { SignUpEvent.Raise(); }

 private:
  Wired<Button> _buttonCreate{this, "buttonCreate"};
  Wired<InputFieldWithError> _inputFieldEmail{this, "inputFieldEmail"};
  Wired<InputFieldWithError> _inputFieldPassword{this, "inputFieldPassword"};
  Wired<InputFieldWithError> _inputFieldRepeatPassword{this, "inputFieldRepeatPassword"};
};

/// Marks what does not pass, and hands on what does.
template <class TView, class TModel>
class SignUpWithEmailPasswordPresenter : public WindowController<TView, TModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

  virtual std::string SuccessfulRegistrationMessageBoxTitle() const { return _texts[0]; }
  virtual void SetSuccessfulRegistrationMessageBoxTitle(std::string text) { _texts[0] = std::move(text); }
  virtual std::string SuccessfulRegistrationMessageBoxMessage() const { return _texts[1]; }
  virtual void SetSuccessfulRegistrationMessageBoxMessage(std::string text) { _texts[1] = std::move(text); }
  virtual std::string SuccessfulRegistrationMessageBoxButtonLabel() const { return _texts[2]; }
  virtual void SetSuccessfulRegistrationMessageBoxButtonLabel(std::string text) { _texts[2] = std::move(text); }
  virtual std::string FailedRegistrationMessageBoxTitle() const { return _texts[3]; }
  virtual void SetFailedRegistrationMessageBoxTitle(std::string text) { _texts[3] = std::move(text); }
  virtual std::string FailedRegistrationMessageBoxMessage() const { return _texts[4]; }
  virtual void SetFailedRegistrationMessageBoxMessage(std::string text) { _texts[4] = std::move(text); }
  virtual std::string FailedRegistrationMessageBoxButtonLabel() const { return _texts[5]; }
  virtual void SetFailedRegistrationMessageBoxButtonLabel(std::string text) { _texts[5] = std::move(text); }

 protected:
  void OnApplyView(TView& view) override {
    view.SignUpEvent.Subscribe(WhileShown, [this] { ViewOnSignUpEvent(); });
  }
  void OnCloseView(TView&) override { WhileShown.Renew(); }
  virtual void SignUp() = 0;

  /// The notice on how the sign-up went, in the texts above; a failure's message ends with the server's reason. The
  /// player can close it only by its button or a tap outside.
  Framework::UI::DialogParameters SignUpResultDialog(bool success,
                                                     const std::optional<HttpClient::ErrorInfo>& errorInfo) const {
    Framework::UI::DialogParameters parameters;
    if (success) {
      parameters.WithTitle(SuccessfulRegistrationMessageBoxTitle())
          .WithMessage(SuccessfulRegistrationMessageBoxMessage())
          .WithButton(SuccessfulRegistrationMessageBoxButtonLabel());
    } else {
      const std::string reason = errorInfo && errorInfo->Message ? *errorInfo->Message : "";
      parameters.WithTitle(FailedRegistrationMessageBoxTitle())
          .WithMessage(FailedRegistrationMessageBoxMessage() + reason)
          .WithButton(FailedRegistrationMessageBoxButtonLabel());
    }
    parameters.WithCloseButtonActive(false).WithCloseOnClickOutside(true);
    return parameters;
  }

  /// Clears the marks, then marks an e-mail that breaks the rule, and passwords that are short or differ.
  bool CheckInput() {
    TModel& model = *this->Model;
    model.Email.Error = false;
    model.Password.Error = false;
    model.RepeatPassword.Error = false;
    if (!MatchesEmailRule(*model.Email.Text)) model.Email.Error = true;
    if (TooShort(*model.Password.Text)) model.Password.Error = true;
    if (TooShort(*model.RepeatPassword.Text)) model.RepeatPassword.Error = true;
    if (*model.RepeatPassword.Text != *model.Password.Text) model.RepeatPassword.Error = true;
    return !*model.Email.Error && !*model.Password.Error && !*model.RepeatPassword.Error;
  }

  Scope WhileShown{this};

 private:
  static bool TooShort(std::string_view password);

  void ViewOnSignUpEvent() {
    if (CheckInput()) SignUp();
  }

  std::string _texts[6]{"Sign Up", "Account has been successfully created", "OK", "Sign Up", "Something went wrong:\n",
                        "OK"};
};

/// Passwords shorter than this, in UTF-16 code units, are refused by every form.
bool IsShorterThanMinimum(std::string_view password);

template <class TView, class TModel>
bool SignUpWithEmailPasswordPresenter<TView, TModel>::TooShort(std::string_view password) {
  return IsShorterThanMinimum(password);
}

class RegisterGuestView : public SignUpWithEmailPasswordView<SignUpWithEmailPasswordModel> {};

/// Turns the guest into an account of our own, and says how that went.
class RegisterGuestPresenter final
    : public SignUpWithEmailPasswordPresenter<RegisterGuestView, SignUpWithEmailPasswordModel> {
 public:
  static constexpr bool SubscribedForNewsletter = true;

 private:
  void SignUp() override;
  void OnApplyView(RegisterGuestView& view) override;
  void OnResult(bool success, const std::optional<HttpClient::ErrorInfo>& errorInfo);

  Inject<ILoginManager> _loginManager;
};

}  // namespace CV::Framework::Login::UI
