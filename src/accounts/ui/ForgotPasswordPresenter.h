/*
 * Declares a form whose single input serves two requests, a password reset and a username
 * recovery. The presenter chooses between them by the entry itself, then waits for the matching
 * response signal and puts the outcome into a dialog. Model and view stay plain: the view binds
 * the input and raises the send event, and the decisions are the presenter's.
 */
#pragma once

// A forgotten password, or a forgotten name.

#include <string>
#include <string_view>

#include "accounts/ui/LoginFormRules.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"

namespace CV::Framework::Core::Signals {
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Login::Rest::Response {
// Named here without their members, which is enough for the references below; the code that reads
// them needs the full types.
struct PasswordResetResponse;
struct UsernameRecoveryResponse;
}  // namespace CV::Framework::Login::Rest::Response
namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::Login::UI {

using Rest::Response::UsernameRecoveryResponse;

class ForgotPasswordModel final : public WindowSystem::Windows::WindowModel {
 public:
  // Holds a user name as well as an address, whichever the player typed. Its error mark means just
  // that the entry was empty.
  StringWithError Email;
};

class ForgotPasswordView final : public WindowSystem::Windows::WindowView<ForgotPasswordModel> {
 public:
  Event<> SendEvent;

 private:
  void Awake() override;
  void OnApplyModel(ForgotPasswordModel& model) override { _inputFieldEmail->Bind(model.Email); }

  Wired<Button> _buttonSend{this, "buttonSend"};
  Wired<Core::UI::InputFieldWithError> _inputFieldEmail{this, "inputFieldEmail"};
};

class ForgotPasswordPresenter final
    : public WindowSystem::Windows::WindowController<ForgotPasswordView, ForgotPasswordModel> {
 public:
  static constexpr std::string_view PasswordResetSuccessMessage =
      "A verification code has been sent.\nIf you do not receive an email within a few minutes, make sure to check "
      "your spam folder.";
  // The text sends the player back to this same form, where a name without an at sign starts the
  // password reset.
  static constexpr std::string_view UsernameRecoverySuccessMessage =
      "Your username has been sent by email. Enter it to reset your password.";

  WindowLayer Layer() const override { return WindowLayer::Screen; }

  /// What the dialog says about a recovery.
  static std::string UsernameRecoveryMessage(const UsernameRecoveryResponse& response);

 private:
  void OnApplyView(ForgotPasswordView& view) override;
  // Ends the button's handler and both response subscriptions together, as all three are made in
  // the same scope.
  void OnCloseView(ForgotPasswordView&) override { _whileShown.Renew(); }
  void OnSend();
  void OnPasswordReset(const Rest::Response::PasswordResetResponse& response);
  void OnUsernameRecovery(const UsernameRecoveryResponse& response);
  void ShowNotice(std::string title, std::string message);

  Inject<Login2::ILoginManager> _loginManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  // Must cover the response signals too, not just the view's event: they come from the signal bus,
  // which goes on after the view has closed.
  Scope _whileShown{this};
};

}  // namespace CV::Framework::Login::UI
