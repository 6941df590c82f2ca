#pragma once

// What the sign-up asks of the game's screens. The flow draws nothing itself.

#include <memory>
#include <optional>
#include <string>

#include "accounts/flows/FlowSupport.h"
#include "framework/core/windows/IWindowController.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Users::SigningUpWithEmail {

using WindowSystem::Windows::IWindowController;

/// The flow's side of the sign-up window.
class ISignUpController {
 public:
  virtual ~ISignUpController() = default;
  virtual bool CheckIfEmailIsValid(const std::string& email) = 0;
  virtual bool CheckPasswordStrength(const std::string& password) = 0;
  virtual void SignUp(std::string email, std::string password) = 0;
  /// The player has closed the window without signing up.
  virtual void Cancel() = 0;
};

/// The window in which the player gives an e-mail address and a password.
class ISignUpWindowController : public virtual IWindowController {
 public:
  virtual void SetSignUpController(ISignUpController* signUpController) = 0;
  virtual void SetCurrentUsername(const std::string& username) = 0;
  virtual void SetCurrentEmail(const std::optional<std::string>& email) = 0;
  virtual void ShowSignUpError(const std::string& error) = 0;
};

class IUiProvider {
 public:
  virtual ~IUiProvider() = default;
  virtual Task<std::shared_ptr<ISignUpWindowController>> OpenSignUpWithEmailWindow() = 0;
  virtual std::shared_ptr<IWaitingController> GetWaitingController() = 0;
  virtual Task<std::shared_ptr<IWindowController>> OpenFailedResultDialog(Action confirmCallback,
                                                                          const std::string& error) = 0;
};

}  // namespace CV::Framework::Users::SigningUpWithEmail
