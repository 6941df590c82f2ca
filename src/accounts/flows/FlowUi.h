#pragma once

// What the account flows ask of the game's screens. The flows draw nothing themselves.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "accounts/flows/FlowSupport.h"
#include "framework/core/windows/IWindowController.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Users::AccountRemoval {

/// What the server said to the request to cancel the account.
struct RemovalResponse {
  static RemovalResponse CreateSuccessfulResponse() { return {.Success = true}; }
  static RemovalResponse CreateFailedResponse(std::int64_t errorCode, std::string errorMessage) {
    return {.Success = false, .ErrorCode = errorCode, .ErrorMessage = std::move(errorMessage)};
  }

  bool Success = false;
  std::int64_t ErrorCode = 0;
  std::string ErrorMessage;
};

}  // namespace CV::Framework::Users::AccountRemoval

namespace CV::Framework::Users::AccountRemoval::UI {

class IUiProvider {
 public:
  virtual ~IUiProvider() = default;
  /// Each calls exactly one of its callbacks: confirm for the first button, cancel for any other ending.
  virtual std::shared_ptr<IWindowController> OpenConfirmation1Dialog(Action confirmCallback, Action cancelCallback) = 0;
  virtual std::shared_ptr<IWindowController> OpenConfirmation2Dialog(Action confirmCallback, Action cancelCallback) = 0;
  virtual std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(const RemovalResponse& removalResponse,
                                                                        Action confirmCallback) = 0;
  /// Without a response when the flow failed before it asked the server.
  virtual std::shared_ptr<IWindowController> OpenFailedResultDialog(const std::optional<RemovalResponse>& response,
                                                                    Action confirmCallback) = 0;
  virtual std::shared_ptr<IWaitingController> GetWaitingController() = 0;
};

}  // namespace CV::Framework::Users::AccountRemoval::UI

namespace CV::Framework::Users::SsoUnlinking::UI {

class IUiProvider {
 public:
  virtual ~IUiProvider() = default;
  /// The dialog's controller once it has opened; it may have to wait for another one to close.
  virtual Task<std::shared_ptr<IWindowController>> OpenConfirmation1Dialog(Action confirmCallback,
                                                                           Action cancelCallback) = 0;
  virtual Task<std::shared_ptr<IWindowController>> OpenConfirmation2Dialog(Action confirmCallback,
                                                                           Action cancelCallback) = 0;
  virtual std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(Action confirmCallback) = 0;
  virtual std::shared_ptr<IWindowController> OpenFailedResultDialog(Action confirmCallback,
                                                                    const std::optional<std::string>& error) = 0;
  virtual std::shared_ptr<IWaitingController> GetWaitingController() = 0;
};

}  // namespace CV::Framework::Users::SsoUnlinking::UI

namespace CV::Framework::Users::SigningUpWithEmail {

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
