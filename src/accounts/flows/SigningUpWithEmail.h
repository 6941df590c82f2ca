/*
 * Declares the states, triggers, signals, shared model and behaviours of the e-mail sign-up. A
 * caller starts a run through ISigningUpWithEmailManager; the factory supplies a behaviour for
 * each working state, and the behaviours pass data to one another only through
 * SignUpWithEmailFlowModel. The input behaviour is also the controller that the window calls, so
 * the player's actions enter the machine there. Requests leave as signals, and their responses
 * come back to the behaviour that subscribed on entry and lets go on exit.
 */
#pragma once

// Giving the signed-in account an e-mail address and a password of its own: the window, the player's record to fill
// it, the change on the server, and one sign-in with the new password for the credential that later sign-ins use.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/flows/FlowUi.h"
#include "framework/config/params/Config.h"
#include "net/rest/EncryptedPasswordUpdatedSignal.h"
#include "net/rest/HttpSignals.h"
#include "net/rest/RestProxy.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::Users {
class IEmailValidator;
class IPasswordStrengthChecker;
struct UserInfoResponse;
struct UserInfoModifyResponse;
}  // namespace CV::Framework::Users

namespace CV::Framework::Users::SigningUpWithEmail {

// The order carries meaning. From SuccessHandling, number 6, the handling states follow the order
// of SignUpResult, so a state's number less 6 is its result: FailureHandling is 7 and gives 1,
// Failed. A step inserted before them shifts that offset, which is the one that FlowRuns::Finish
// uses.
enum class SignUpWithEmailState {
  Idle,
  SignUpWithEmailWindowOpening,
  RequestingCurrentEmail,
  EmailPasswordInput,
  UpdatingEmailPassword,
  RequestingNewEncryptedPassword,
  SuccessHandling,
  FailureHandling,
  CancelHandling,
  InterruptHandling,
  Completion,
};
// Repeats the names of the enum, so a new state has to be added in both places.
DESCRIBE_ENUM(SignUpWithEmailState, Idle, SignUpWithEmailWindowOpening, RequestingCurrentEmail, EmailPasswordInput,
              UpdatingEmailPassword, RequestingNewEncryptedPassword, SuccessHandling, FailureHandling, CancelHandling,
              InterruptHandling, Completion)

enum class SignUpWithEmailTrigger {
  SignUp,
  RequestCurrentEmail,
  // Permitted from two states: once the user's record has arrived, and after the server has
  // rejected a change.
  GetEmailPasswordInput,
  UpdateEmailPassword,
  RequestNewEncryptedPassword,
  HandleSuccess,
  // Permitted while the record is fetched and while the encrypted password is requested, but not
  // for a rejected change.
  HandleFailure,
  HandleCancel,
  HandleInterrupt,
  Complete,
};
DESCRIBE_ENUM(SignUpWithEmailTrigger, SignUp, RequestCurrentEmail, GetEmailPasswordInput, UpdateEmailPassword,
              RequestNewEncryptedPassword, HandleSuccess, HandleFailure, HandleCancel, HandleInterrupt, Complete)

enum class SignUpResult { Succeeded, Failed, Canceled, Interrupted };
// Has to keep the order of the handling states, from SuccessHandling to InterruptHandling.
DESCRIBE_ENUM(SignUpResult, Succeeded, Failed, Canceled, Interrupted)

enum class SignUpWithEmailLogType { SignUpWithEmailFlow };
DESCRIBE_ENUM(SignUpWithEmailLogType, SignUpWithEmailFlow)

class ISignUpWithEmailOptions {
 public:
  virtual ~ISignUpWithEmailOptions() = default;
  // Asked by FailureHandling only; success and cancelling show no pop-up whatever it returns.
  virtual bool SuppressResultPopup() const = 0;
};

class SignUpWithEmailOptions final : public Object, public ISignUpWithEmailOptions {
 public:
  DESCRIBE_BASES(SignUpWithEmailOptions, ISignUpWithEmailOptions)
  explicit SignUpWithEmailOptions(bool suppressResultPopup = false) : _suppressResultPopup(suppressResultPopup) {}
  bool SuppressResultPopup() const override { return _suppressResultPopup; }

 private:
  bool _suppressResultPopup;
};

struct SigningUpWithEmailLocalizationConfig final : Configs::Config {
  DESCRIBE_BASES(SigningUpWithEmailLocalizationConfig, Config)
  SigningUpWithEmailLocalizationConfig() {
    // Ties each key to a field; the initialisers below give the texts that the fields start with.
    Map("LB_SSO_REMOVAL_SIGN_UP_FAILED", ResultDialogFailureMessage);
    Map("LB_CONTINUE", ResultDialogButtonLabel);
  }

  std::string ResultDialogFailureMessage = "Sign up failed";
  std::string ResultDialogButtonLabel = "Continue";
};

// Serves both the JSON reply and the response signal, so the proxy can pass the error on as it
// came.
struct ErrorData {
  DESCRIBE(ErrorData, (), (Code, Message))
  static constexpr JsonName JsonNames[]{{"Code", "code"}, {"Message", "message"}};
  std::int64_t Code = 0;
  std::string Message;
};

/// A sign-in with the name and the new password, for the credential alone.
struct EncryptedPasswordRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(EncryptedPasswordRequest, (HttpRequestSignal), (Login, Password))
  std::string Login;
  // The password as the player typed it; the encrypted form comes back in the response.
  std::string Password;
};

// Success is inherited from the base. Without a reply body the fields here keep their defaults, so
// they mean something only when Success is true, or for Error when the server sent one.
struct EncryptedPasswordResponse : HttpClient::HttpResponseSignal {
  DESCRIBE(EncryptedPasswordResponse, (HttpResponseSignal), (UserId, UserName, EncryptedPassword, Error))
  std::int64_t UserId = 0;
  std::string UserName;
  std::string EncryptedPassword;
  std::optional<ErrorData> Error;
};

namespace StateBehaviors {
// Declared ahead because the model points to this behaviour, while the behaviour's base is built
// on the model.
class EmailPasswordInputStateBehavior;
}

class ISignUpWithEmailFlowModel {
 public:
  virtual ~ISignUpWithEmailFlowModel() = default;
};

// The state that the behaviours of one run share. StartSignUpFlow sets the options, and the steps
// fill in the rest as the run moves on, so a step may rely only on what earlier ones have set.
class SignUpWithEmailFlowModel final : public ISignUpWithEmailFlowModel {
 public:
  std::shared_ptr<const ISignUpWithEmailOptions> Options;
  // Set before the user's record is requested, and closed by the manager when the run completes.
  std::shared_ptr<ISignUpWindowController> SignUpWindowController;
  // Empty until the first change is sent. The indicator shown while the user's record is fetched
  // is not this one, so a run that ends before any submission completes without it.
  std::shared_ptr<IWaitingController> WaitingController;
  /// The input step, which keeps what the player typed.
  StateBehaviors::EmailPasswordInputStateBehavior* SignUpController = nullptr;
  // Filled from the user's record and used later as the login name for the encrypted password
  // request.
  std::string Username;
  // When empty, the address that the player types is sent whatever it is; otherwise it is sent
  // only if it differs.
  std::optional<std::string> CurrentEmail;
};

using SignUpWithEmailStateBehavior =
    FlowStateBehavior<SignUpWithEmailState, SignUpWithEmailTrigger, SignUpWithEmailFlowModel>;
using ISigningUpWithEmailStateBehaviorFactory =
    FlowStateBehaviorFactory<SignUpWithEmailState, SignUpWithEmailTrigger, SignUpWithEmailFlowModel>;
using ISignUpWithEmailStateBehavior = SignUpWithEmailStateBehavior;
using SigningUpWithEmailStateBehaviorFactory = ISigningUpWithEmailStateBehaviorFactory;

// Gives the steps one log type, so a new step should derive from this and not from the alias.
class SignUpWithEmailStateBehaviorBase : public SignUpWithEmailStateBehavior {
 protected:
  CustomLogType LogType() const override { return SignUpWithEmailLogType::SignUpWithEmailFlow; }
};

class DefaultSigningUpWithEmailStateBehaviorFactory final : public ISigningUpWithEmailStateBehaviorFactory {
 public:
  DESCRIBE_BASES(DefaultSigningUpWithEmailStateBehaviorFactory, ISigningUpWithEmailStateBehaviorFactory)
  std::shared_ptr<Behavior> CreateBehavior(SignUpWithEmailState state) override;
};

class ISigningUpWithEmailManager {
 public:
  virtual ~ISigningUpWithEmailManager() = default;
  /// Without options, the result pop-up is shown.
  virtual void StartSignUpFlow(Callback<void(SignUpResult)> resultCallback,
                               std::shared_ptr<const ISignUpWithEmailOptions> options) = 0;
};

class SigningUpWithEmailManager final : public Object, public ISigningUpWithEmailManager {
 public:
  DESCRIBE_BASES(SigningUpWithEmailManager, ISigningUpWithEmailManager)

  void StartSignUpFlow(Callback<void(SignUpResult)> resultCallback,
                       std::shared_ptr<const ISignUpWithEmailOptions> options) override;

 private:
  using Run = FlowRun<SignUpWithEmailState, SignUpWithEmailTrigger, SignUpWithEmailFlowModel>;
  // The source is the handling state from which the run reached Completion, and it decides the
  // result.
  void Complete(Run& run, SignUpWithEmailState source, const Callback<void(SignUpResult)>& resultCallback);

  Inject<ISigningUpWithEmailStateBehaviorFactory> _factory;
  // Keeps the runs after StartSignUpFlow has returned, which happens long before the player is
  // done. The Completion callback points to its run without owning it, so a run must stay here
  // until it has finished.
  std::vector<std::shared_ptr<Run>> _runs;
};

/// Signs in once with the new password, without an access token.
class SignUpWithEmailProxy final : public HttpClient::RestProxy {
 public:
  DESCRIBE_BASES(SignUpWithEmailProxy, RestProxy)

 private:
  std::string RootRoute() const override { return ""; }
  void OnInitialize() override;
  Task<> RequestEncryptedPassword(EncryptedPasswordRequest request);
};

/// "The first field's error", or "code message", or nothing.
std::optional<std::string> SignUpError(const UserInfoModifyResponse& response);

namespace StateBehaviors {

class SignUpWithEmailWindowOpeningStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  // The task is not awaited: Enter returns, and Open fires the next trigger once the window is
  // there.
  void Enter() override { Open(); }
  Task<> Open();
  Inject<IUiProvider> _uiProvider;
};

class RequestingCurrentEmailStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  void Enter() override;
  void Exit() override;
  void OnUserInfo(const UserInfoResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Inject<IUiProvider> _uiProvider;
  // Separate from the model's indicator, because this one is hidden as soon as the state is left.
  std::shared_ptr<IWaitingController> _waitingController;
  // Bounds the subscription to the time in the state: made on entry, dropped by Renew on exit.
  Scope _whileIn{this};
};

// Has two roles: a step of the machine, and the controller that the window calls. The window
// checks the input through it, then ends the step with SignUp or Cancel.
class EmailPasswordInputStateBehavior final : public SignUpWithEmailStateBehaviorBase, public ISignUpController {
 public:
  bool CheckIfEmailIsValid(const std::string& email) override;
  bool CheckPasswordStrength(const std::string& password) override;
  void SignUp(std::string email, std::string password) override;
  // The table permits this trigger in the input state alone, and it leads through CancelHandling
  // to Completion.
  void Cancel() override { Fire(SignUpWithEmailTrigger::HandleCancel); }

  // Both values must last beyond this state: the update sends them, and the encrypted password
  // request reads the password again. The next SignUp overwrites them.
  std::string Email;
  std::string Password;

 private:
  void Enter() override;

  Inject<IEmailValidator> _emailValidator;
  Inject<IPasswordStrengthChecker> _passwordStrengthChecker;
};

// May be entered several times in one run, once for each submission. Renewing the scope on exit
// keeps one subscription per entry, so a response is not handled twice.
class UpdatingEmailPasswordStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  void Enter() override;
  void Exit() override { _whileIn.Renew(); }
  void OnModified(const UserInfoModifyResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IUiProvider> _uiProvider;
  Scope _whileIn{this};
};

// Shows no indicator of its own, as the one from the update is still up.
class RequestingNewEncryptedPasswordStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  void Enter() override;
  void Exit() override { _whileIn.Renew(); }
  void OnResponse(const EncryptedPasswordResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _whileIn{this};
};

// Does no work; it exists so that Completion is entered from a state that stands for the result.
class SuccessHandlingStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  void Enter() override { Fire(SignUpWithEmailTrigger::Complete); }
};

// The one handling step that may wait for the player, unless the options suppress the pop-up.
class FailureHandlingStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  void Enter() override { Open(); }
  Task<> Open();
  Inject<IUiProvider> _uiProvider;
  // Shares ownership of the dialog's controller for as long as this behaviour lives or opens no
  // other.
  std::shared_ptr<IWindowController> _dialog;
};

// Shows nothing and completes at once, leaving the tidying to the manager's Complete.
class CancelHandlingStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  void Enter() override { Fire(SignUpWithEmailTrigger::Complete); }
};

class InterruptHandlingStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  void Enter() override { Fire(SignUpWithEmailTrigger::Complete); }
};

namespace Simulation {

/// Stands in for the change on the server: it waits three seconds under the waiting indicator.
class UpdatingEmailPasswordSimStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  // Knows only the accepted ending, so the way back to the input does not occur with this step.
  void Enter() override { Update(); }
  Task<> Update();
  Inject<IUiProvider> _uiProvider;
};

/// Stands in for the sign-in with the new password: it succeeds after three seconds.
class RequestingNewEncryptedPasswordSimStateBehavior final : public SignUpWithEmailStateBehaviorBase {
  // Reads neither the user name nor the password, so it works whatever the player typed.
  void Enter() override { Request(); }
  Task<> Request();
};

}  // namespace Simulation

}  // namespace StateBehaviors
}  // namespace CV::Framework::Users::SigningUpWithEmail
