/*
 * Carries a sign-up from the create button to a derived class. The view binds its inputs to the
 * model and raises SignUpEvent; the presenter then checks the model and calls SignUp only if the
 * check passes. The outcome does not come back along this path: a derived class listens for it and
 * builds the notice with SignUpResultDialog.
 */
#pragma once

// The e-mail and password form that the account screens derive from.

#include <string>

#include "accounts/ui/LoginFormRules.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "net/rest/ErrorInfo.h"
#include "ui/dialogs/DialogParameters.h"

namespace CV::Framework::Login::UI {

using Core::UI::InputFieldWithError;

// An e-mail address and a password, twice.

class SignUpWithEmailPasswordModel : public WindowSystem::Windows::WindowModel {
 public:
  // Text and error mark sit together, so a check can mark a field through the model without
  // knowing the view.
  StringWithError Email;
  StringWithError Password;
  StringWithError RepeatPassword;
};

template <class TModel>
class SignUpWithEmailPasswordView : public WindowSystem::Windows::WindowView<TModel> {
 public:
  Event<> SignUpEvent;

  InputFieldWithError& EmailField() { return *_inputFieldEmail; }

 protected:
  // A derived view that overrides Awake or OnApplyModel has to call these versions too, or the
  // button and the inputs stay unconnected.
  void Awake() override {
    _buttonCreate->Clicked.Subscribe(this, [this] { InvokeSignUpEvent(); });
  }
  void OnApplyModel(TModel& model) override {
    // What the player types is read back from the model, so the presenter needs no access to the
    // inputs.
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
class SignUpWithEmailPasswordPresenter : public WindowSystem::Windows::WindowController<TView, TModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

  // These accessors share _texts by index: 0 to 2 are the title, message and button of a success,
  // 3 to 5 the same for a failure. SignUpResultDialog reads through the virtual getters, so an
  // override changes the notice without touching the array.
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
  // Overrides must call this first step as well, since it is what leads from the button to SignUp.
  void OnApplyView(TView& view) override {
    view.SignUpEvent.Subscribe(WhileShown, [this] { ViewOnSignUpEvent(); });
  }
  // Ends what was subscribed for this view, so that applying a view again does not leave two
  // handlers on one event.
  void OnCloseView(TView&) override { WhileShown.Renew(); }
  virtual void SignUp() = 0;

  /// The notice on how the sign-up went, in the texts above; a failure's message ends with the server's reason. The
  /// player can close it only by its button or a tap outside.
  Framework::UI::Dialog::Configuration::DialogParameters SignUpResultDialog(
      bool success, const std::optional<HttpClient::Rest::ErrorInfo>& errorInfo) const {
    Framework::UI::Dialog::Configuration::DialogParameters parameters;
    if (success) {
      parameters.WithTitle(SuccessfulRegistrationMessageBoxTitle())
          .WithMessage(SuccessfulRegistrationMessageBoxMessage())
          .WithButton(SuccessfulRegistrationMessageBoxButtonLabel());
    } else {
      // Both the error info and its message may be absent. The reason is then empty and the notice
      // shows the configured message alone.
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
    // Model belongs to a base that depends on the template parameters, so it is found only through
    // this->.
    TModel& model = *this->Model;
    return CheckEmailAndPasswordTwice(model.Email, model.Password, model.RepeatPassword);
  }

  // Protected so that derived presenters can tie their own result events to the time the view is
  // shown.
  Scope WhileShown{this};

 private:
  void ViewOnSignUpEvent() {
    // On a failed check the marks stay in the model and nothing is sent, so SignUp can count on
    // input that has passed.
    if (CheckInput()) SignUp();
  }

  // The order must match the indexes used by the accessors. The failure message ends in a line
  // break because the server's reason is appended to it.
  std::string _texts[6]{"Sign Up", "Account has been successfully created", "OK", "Sign Up", "Something went wrong:\n",
                        "OK"};
};

}  // namespace CV::Framework::Login::UI
