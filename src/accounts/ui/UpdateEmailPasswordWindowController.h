#pragma once

#include <optional>
#include <string>

#include "accounts/flows/signup/SigningUpWithEmailManager.h"
#include "accounts/ui/WithErrorTooltips.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

using CV::Framework::Login::UI::SignUpWithEmailPasswordModel;
using CV::Framework::Login::UI::SignUpWithEmailPasswordPresenter;
using CV::Framework::Login::UI::SignUpWithEmailPasswordView;

class UpdateEmailPasswordWindowView final
    : public WithErrorTooltips<SignUpWithEmailPasswordView<SignUpWithEmailPasswordModel>> {};

/// The sign-up's window. It checks the form, then asks the flow whether the address and the password will do.
class UpdateEmailPasswordWindowController final
    : public SignUpWithEmailPasswordPresenter<UpdateEmailPasswordWindowView, SignUpWithEmailPasswordModel>,
      public CV::Framework::Users::SigningUpWithEmail::ISignUpWindowController {
 public:
  WindowLayer Layer() const override { return WindowLayer::Dialog; }

  void SetSignUpController(CV::Framework::Users::SigningUpWithEmail::ISignUpController* signUpController) override;
  void SetCurrentUsername(const std::string&) override {}
  void SetCurrentEmail(const std::optional<std::string>& email) override;
  void ShowSignUpError(const std::string& error) override;

 private:
  void SignUp() override;
  /// The close button cancels the run, whose end then closes the window.
  void ViewOnCloseWindowIntentEvent() override;

  Inject<IWindowManager> _windowManager;
  CV::Framework::Users::SigningUpWithEmail::ISignUpController* _signUpController = nullptr;
  /// The flow's input step, which owns the controller.
  Ref<Object> _signUpControllerOwner;
};

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
