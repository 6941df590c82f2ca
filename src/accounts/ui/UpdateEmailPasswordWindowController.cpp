/*
 * Passes the checked form on to the flow's sign-up controller and shows the flow's errors.
 * SetSignUpController has to come first: until then SignUp does nothing, and the close button
 * simply closes the window.
 */
#include "accounts/ui/UpdateEmailPasswordWindowController.h"

#include "accounts/ui/AccountFlowDialogs.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

void UpdateEmailPasswordWindowController::SetSignUpController(SigningUpWithEmail::ISignUpController* signUpController) {
  _signUpController = signUpController;
  // Tested together with the raw pointer before each use. The cast gives null for a controller
  // that is no Object, which then counts as absent.
  _signUpControllerOwner = dynamic_cast<Object*>(signUpController);
}

void UpdateEmailPasswordWindowController::SetCurrentEmail(const std::optional<std::string>& email) {
  Model->Email.Text = email.value_or("");
}

void UpdateEmailPasswordWindowController::SignUp() {
  if (!_signUpController || !_signUpControllerOwner) return;
  const std::string email = *Model->Email.Text;
  const std::string password = *Model->Password.Text;
  const bool emailValid = _signUpController->CheckIfEmailIsValid(email);
  // No return here, so the password is checked too and both fields can be marked in one go. The
  // sign-up below still needs both to pass.
  if (!emailValid) Model->Email.Error = true;
  if (!_signUpController->CheckPasswordStrength(password)) {
    Model->Password.Error = true;
    return;
  }
  if (emailValid) _signUpController->SignUp(email, password);
}

void UpdateEmailPasswordWindowController::ViewOnCloseWindowIntentEvent() {
  if (_signUpController && _signUpControllerOwner) return _signUpController->Cancel();
  Close();
}

// No result callback is attached, so the dialog's button does not close the form.
void UpdateEmailPasswordWindowController::ShowSignUpError(const std::string& error) {
  _windowManager->Open<DialogController>(DialogParameters()
                                             .WithMessage("Sign Up failed: " + error)
                                             .WithCloseButtonActive(false)
                                             .WithCloseOnClickOutside(false)
                                             .WithButton("OK"));
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
