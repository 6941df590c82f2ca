#pragma once

// What each state of a sign-up does, and which trigger ends it.

#include <memory>
#include <optional>
#include <string>

#include "accounts/flows/signup/SignUpWithEmailProxy.h"
#include "accounts/flows/signup/SigningUpWithEmailManager.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::Users::Rest::Response {
struct UserInfoResponse;
struct UserInfoModifyResponse;
}  // namespace CV::Framework::Users::Rest::Response
namespace CV::Framework::Users::Common {
class IEmailValidator;
class IPasswordStrengthChecker;
}  // namespace CV::Framework::Users::Common

namespace CV::Framework::Users::SigningUpWithEmail {

/// "The first field's error", or "code message", or nothing.
std::optional<std::string> SignUpError(const Users::Rest::Response::UserInfoModifyResponse& response);

}  // namespace CV::Framework::Users::SigningUpWithEmail

namespace CV::Framework::Users::SigningUpWithEmail::StateBehaviors {

class SignUpWithEmailWindowOpeningStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override { Open(); }
  Task<> Open();
  Inject<IUiProvider> _uiProvider;
};

class RequestingCurrentEmailStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override;
  void Exit() override;
  void OnUserInfo(const Users::Rest::Response::UserInfoResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Inject<IUiProvider> _uiProvider;
  std::shared_ptr<IWaitingController> _waitingController;
  Scope _whileIn{this};
};

class EmailPasswordInputStateBehavior final : public SignUpWithEmailStateBehavior, public ISignUpController {
 public:
  bool CheckIfEmailIsValid(const std::string& email) override;
  bool CheckPasswordStrength(const std::string& password) override;
  void SignUp(std::string email, std::string password) override;
  void Cancel() override { Fire(SignUpWithEmailTrigger::HandleCancel); }

  std::string Email;
  std::string Password;

 private:
  void Enter() override;

  Inject<Common::IEmailValidator> _emailValidator;
  Inject<Common::IPasswordStrengthChecker> _passwordStrengthChecker;
};

class UpdatingEmailPasswordStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override;
  void Exit() override { _whileIn.Renew(); }
  void OnModified(const Users::Rest::Response::UserInfoModifyResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IUiProvider> _uiProvider;
  Scope _whileIn{this};
};

class RequestingNewEncryptedPasswordStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override;
  /// The wait that began with the change ends here, whichever way the flow goes on.
  void Exit() override;
  void OnResponse(const Rest::Responses::EncryptedPasswordResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _whileIn{this};
};

class SuccessHandlingStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override { Fire(SignUpWithEmailTrigger::Complete); }
};

class FailureHandlingStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override { Open(); }
  Task<> Open();
  Inject<IUiProvider> _uiProvider;
  std::shared_ptr<WindowSystem::Windows::IWindowController> _dialog;
};

class CancelHandlingStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override { Fire(SignUpWithEmailTrigger::Complete); }
};

class InterruptHandlingStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override { Fire(SignUpWithEmailTrigger::Complete); }
};

namespace Simulation {

/// Stands in for the change on the server: it waits three seconds under the waiting indicator.
class UpdatingEmailPasswordSimStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override { Update(); }
  Task<> Update();
  Inject<IUiProvider> _uiProvider;
};

/// Stands in for the sign-in with the new password: it succeeds after three seconds.
class RequestingNewEncryptedPasswordSimStateBehavior final : public SignUpWithEmailStateBehavior {
  void Enter() override { Request(); }
  Task<> Request();
};

}  // namespace Simulation

}  // namespace CV::Framework::Users::SigningUpWithEmail::StateBehaviors
