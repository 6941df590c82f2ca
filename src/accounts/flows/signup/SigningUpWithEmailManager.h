#pragma once

// Giving the signed-in account an e-mail address and a password of its own: the window, the player's record to fill
// it, the change on the server, and one sign-in with the new password for the credential that later sign-ins use.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "accounts/flows/signup/SigningUpWithEmailUi.h"
#include "framework/config/params/Config.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Users::SigningUpWithEmail {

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
DESCRIBE_ENUM(SignUpWithEmailState, Idle, SignUpWithEmailWindowOpening, RequestingCurrentEmail, EmailPasswordInput,
              UpdatingEmailPassword, RequestingNewEncryptedPassword, SuccessHandling, FailureHandling, CancelHandling,
              InterruptHandling, Completion)

enum class SignUpWithEmailTrigger {
  SignUp,
  RequestCurrentEmail,
  GetEmailPasswordInput,
  UpdateEmailPassword,
  RequestNewEncryptedPassword,
  HandleSuccess,
  HandleFailure,
  HandleCancel,
  HandleInterrupt,
  Complete,
};
DESCRIBE_ENUM(SignUpWithEmailTrigger, SignUp, RequestCurrentEmail, GetEmailPasswordInput, UpdateEmailPassword,
              RequestNewEncryptedPassword, HandleSuccess, HandleFailure, HandleCancel, HandleInterrupt, Complete)

enum class SignUpResult { Succeeded, Failed, Canceled, Interrupted };
DESCRIBE_ENUM(SignUpResult, Succeeded, Failed, Canceled, Interrupted)

enum class SignUpWithEmailLogType { SignUpWithEmailFlow };
DESCRIBE_ENUM(SignUpWithEmailLogType, SignUpWithEmailFlow)

class ISignUpWithEmailOptions {
 public:
  virtual ~ISignUpWithEmailOptions() = default;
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

namespace StateBehaviors {
class EmailPasswordInputStateBehavior;
}

class ISignUpWithEmailFlowModel {
 public:
  virtual ~ISignUpWithEmailFlowModel() = default;
};

class SignUpWithEmailFlowModel final : public ISignUpWithEmailFlowModel {
 public:
  std::shared_ptr<const ISignUpWithEmailOptions> Options;
  std::shared_ptr<ISignUpWindowController> SignUpWindowController;
  std::shared_ptr<IWaitingController> WaitingController;
  /// The input step, which keeps what the player typed.
  StateBehaviors::EmailPasswordInputStateBehavior* SignUpController = nullptr;
  std::string Username;
  std::optional<std::string> CurrentEmail;
};

/// The types of a sign-up, for the pieces that the account flows share.
struct SigningUpWithEmailFlow {
  using State = SignUpWithEmailState;
  using Trigger = SignUpWithEmailTrigger;
  using Model = SignUpWithEmailFlowModel;
  using Result = SignUpResult;
  static constexpr SignUpWithEmailLogType LogType = SignUpWithEmailLogType::SignUpWithEmailFlow;
};

using SignUpWithEmailStateBehavior = FlowStateBehavior<SigningUpWithEmailFlow>;
using ISigningUpWithEmailStateBehaviorFactory = FlowStateBehaviorFactory<SigningUpWithEmailFlow>;
using ISignUpWithEmailStateBehavior = SignUpWithEmailStateBehavior;
using SigningUpWithEmailStateBehaviorFactory = ISigningUpWithEmailStateBehaviorFactory;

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
  Inject<ISigningUpWithEmailStateBehaviorFactory> _factory;
  FlowRuns<SigningUpWithEmailFlow> _runs{this};
};

}  // namespace CV::Framework::Users::SigningUpWithEmail

namespace CV::Framework::Users::SigningUpWithEmail::Localization {

struct SigningUpWithEmailLocalizationConfig final : Configs::Configs::Config {
  DESCRIBE_BASES(SigningUpWithEmailLocalizationConfig, Config)
  SigningUpWithEmailLocalizationConfig() {
    Map("LB_SSO_REMOVAL_SIGN_UP_FAILED", ResultDialogFailureMessage);
    Map("LB_CONTINUE", ResultDialogButtonLabel);
  }

  std::string ResultDialogFailureMessage = "Sign up failed";
  std::string ResultDialogButtonLabel = "Continue";
};

}  // namespace CV::Framework::Users::SigningUpWithEmail::Localization
