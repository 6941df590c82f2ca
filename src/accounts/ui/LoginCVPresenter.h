/*
 * Declares the sign-in form in three parts that meet in the model. The view binds its two inputs
 * to it and raises an event for each button; the presenter reads the texts from it and writes the
 * error marks back. Problems with the input leave as a signal, so showing the message is up to
 * whoever listens.
 */
#pragma once

// Signing in with a name or an e-mail address, and a password.

#include <string_view>

#include "accounts/ui/LoginFormRules.h"
#include "accounts/ui/LoginUiSignals.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::Login::UI {

using Core::UI::InputFieldWithError;

class LoginCVModel final : public WindowSystem::Windows::WindowModel {
 public:
  // Despite its name it may hold a user name, so a rule for addresses would shut out valid
  // entries.
  StringWithError Email;
  StringWithError Password;
};

class LoginCVView final : public WindowSystem::Windows::WindowView<LoginCVModel> {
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

class LoginCVPresenter final : public WindowSystem::Windows::WindowController<LoginCVView, LoginCVModel> {
 public:
  // One text for both fields; which of them is empty can be seen from the error marks.
  static constexpr std::string_view BlankDataErrorMessage = "Please fill in all required fields";

  WindowLayer Layer() const override { return WindowLayer::Screen; }

 private:
  void OnApplyView(LoginCVView& view) override;
  void OnCloseView(LoginCVView&) override;
  void OnLogin();
  void OnForgotPassword();
  void Send(Signals::LoginCVClickType clickType);

  Inject<Login2::ILoginManager> _loginManager;
  Inject<IWindowManager> _windowManager;
  Inject<ISignalSender> _signalSender;
  // Keeps the handlers of both view events for one showing; OnCloseView renews it before reporting
  // the back click.
  Scope _whileShown{this};
};

}  // namespace CV::Framework::Login::UI
