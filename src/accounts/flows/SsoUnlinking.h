/*
 * Declares the states, triggers, data and classes of the unlinking flow. Callers use
 * ISsoUnlinkingManager, which runs a machine whose states are served by the behavior classes
 * below. Those classes share nothing directly: they pass the remaining providers and the error
 * text through SsoUnlinkingFlowModel, and reach the proxy by signals.
 */
#pragma once

// Unlinking Facebook or Apple from the account: two confirmations, an e-mail and a password for the account so that
// the player can still sign in, a sign-out on the device, then the server's disconnection of each provider in turn.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/flows/FlowUi.h"
#include "framework/config/params/Config.h"
#include "net/rest/AccessTokenProxy.h"
#include "net/rest/HttpSignals.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::Users {
class ISsoController;
struct SsoUnlinkResponse;
}  // namespace CV::Framework::Users
namespace CV::Framework::Users::SigningUpWithEmail {
class ISigningUpWithEmailManager;
class ISignUpWithEmailOptions;
// Without a stated type the enum is based on int, which makes this declaration enough to pass it
// by value in OnSignUp.
enum class SignUpResult;
}  // namespace CV::Framework::Users::SigningUpWithEmail

namespace CV::Framework::Users::SsoUnlinking {

// The work states come first, then four handling states, one for each way a run can end, then
// Completion. A handling state is always passed on the way to Completion, because its identity
// gives the result.
enum class SsoUnlinkingState {
  Idle,
  ConfirmationRequest1,
  ConfirmationRequest2,
  SigningUpWithEmail,
  SigningOutSso,
  UnlinkingSso,
  SuccessHandling,
  FailureHandling,
  CancelHandling,
  InterruptHandling,
  Completion,
};
// Repeats the enumerators, so a new state must be added here as well as to the manager's permits,
// its behavior list and CreateBehavior.
DESCRIBE_ENUM(SsoUnlinkingState, Idle, ConfirmationRequest1, ConfirmationRequest2, SigningUpWithEmail, SigningOutSso,
              UnlinkingSso, SuccessHandling, FailureHandling, CancelHandling, InterruptHandling, Completion)

enum class SsoUnlinkingTrigger {
  // Used twice in a run: it opens the first confirmation and then leads to the second.
  RequestConfirmation,
  SignUpWithEmail,
  SignOutSso,
  // Enters UnlinkingSso after the sign-out, and enters it again while providers remain.
  UnlinkSso,
  HandleSuccess,
  HandleFailure,
  HandleCancel,
  HandleInterrupt,
  Complete,
};
DESCRIBE_ENUM(SsoUnlinkingTrigger, RequestConfirmation, SignUpWithEmail, SignOutSso, UnlinkSso, HandleSuccess,
              HandleFailure, HandleCancel, HandleInterrupt, Complete)

enum class UnlinkingResult { Succeeded, Failed, Canceled, Interrupted };
DESCRIBE_ENUM(UnlinkingResult, Succeeded, Failed, Canceled, Interrupted)

enum class SsoProvider { Undefined, Facebook, Apple };
// The lowercased names go to the server as ssoProvider, so renaming an enumerator changes the
// request.
DESCRIBE_ENUM(SsoProvider, Undefined, Facebook, Apple)

enum class SsoUnlinkingLogType { SsoUnlinkingFlow };
DESCRIBE_ENUM(SsoUnlinkingLogType, SsoUnlinkingFlow)

struct SsoUnlinkingLocalizationConfig final : Configs::Config {
  DESCRIBE_BASES(SsoUnlinkingLocalizationConfig, Config)
  SsoUnlinkingLocalizationConfig() {
    // Member initialisers run before this body, so each text already holds its English default
    // when Map receives it.
    Map("LB_SSO_REMOVAL_CONFIRM_1", Dialog1Message);
    Map("LB_YES", Dialog1ConfirmButtonLabel);
    Map("LB_NO", Dialog1CancelButtonLabel);
    Map("LB_SSO_REMOVAL_CONFIRM_2", Dialog2Message);
    Map("LB_SSO_REMOVAL_UNLINK", Dialog2ConfirmButton);
    Map("LB_CANCEL", Dialog2CancelButton);
    Map("LB_SSO_REMOVAL_SUCCEEDED", ResultDialogSuccessMessage);
    Map("LB_SSO_REMOVAL_FAILED", ResultDialogFailureMessage);
    Map("LB_CONTINUE", ResultDialogButtonLabel);
  }

  std::string Dialog1Message =
      "Are you sure you want to continue? You won\u2019t be able to login using this sign-in method";
  std::string Dialog1ConfirmButtonLabel = "Yes";
  std::string Dialog1CancelButtonLabel = "No";
  std::string Dialog2Message =
      "WARNING! You will have to set up a new password to keep your progress. Are you really sure you want to "
      "continue?";
  std::string Dialog2ConfirmButton = "Unlink";
  std::string Dialog2CancelButton = "Cancel";
  std::string ResultDialogSuccessMessage = "SSO unlinking succeeded";
  std::string ResultDialogFailureMessage = "SSO unlinking failed";
  std::string ResultDialogButtonLabel = "Continue";
};

// Sent by UnlinkingSsoStateBehavior and answered by SsoUnlinkingProxy with an SsoUnlinkResponse.
// It names a single provider, so a run with two sends two of them, the second after the first has
// succeeded.
struct SsoUnlinkRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(SsoUnlinkRequest, (HttpRequestSignal), (Provider))
  SsoProvider Provider = SsoProvider::Undefined;
};

class ISsoUnlinkingFlowModel {
 public:
  virtual ~ISsoUnlinkingFlowModel() = default;
};

// One instance serves a whole run. The manager fills Providers, the sign-out reads it without
// changing it, and the unlinking state removes entries as they succeed.
class SsoUnlinkingFlowModel final : public ISsoUnlinkingFlowModel {
 public:
  /// Still to unlink, front first, each once.
  std::vector<SsoProvider> Providers;
  // Set by the state that fails and read by FailureHandlingStateBehavior. It can be empty even
  // then, when a refused response brings no error info.
  std::optional<std::string> Error;
};

using SsoUnlinkingStateBehavior = FlowStateBehavior<SsoUnlinkingState, SsoUnlinkingTrigger, SsoUnlinkingFlowModel>;
using ISsoUnlinkingStateBehaviorFactory =
    FlowStateBehaviorFactory<SsoUnlinkingState, SsoUnlinkingTrigger, SsoUnlinkingFlowModel>;
using ISsoUnlinkingStateBehavior = SsoUnlinkingStateBehavior;
using SsoUnlinkingStateBehaviorFactory = ISsoUnlinkingStateBehaviorFactory;

// Gives the behaviors of this flow a common log type, so that their entries belong together with
// the manager's.
class SsoUnlinkingStateBehaviorBase : public SsoUnlinkingStateBehavior {
 protected:
  CustomLogType LogType() const override { return SsoUnlinkingLogType::SsoUnlinkingFlow; }
};

// Creates the behaviors that use the real services; the simulated one is not among them. Asking
// for Idle or Completion throws std::out_of_range.
class DefaultSsoUnlinkingStateBehaviorFactory final : public ISsoUnlinkingStateBehaviorFactory {
 public:
  DESCRIBE_BASES(DefaultSsoUnlinkingStateBehaviorFactory, ISsoUnlinkingStateBehaviorFactory)
  std::shared_ptr<Behavior> CreateBehavior(SsoUnlinkingState state) override;
};

class ISsoUnlinkingManager {
 public:
  virtual ~ISsoUnlinkingManager() = default;
  /// At least one provider. The callback, which may be empty, hears how the run ended.
  virtual void StartSsoUnlinkingFlow(std::vector<SsoProvider> providers,
                                     Callback<void(UnlinkingResult)> resultCallback) = 0;
};

class SsoUnlinkingManager final : public Object, public ISsoUnlinkingManager {
 public:
  DESCRIBE_BASES(SsoUnlinkingManager, ISsoUnlinkingManager)

  void StartSsoUnlinkingFlow(std::vector<SsoProvider> providers,
                             Callback<void(UnlinkingResult)> resultCallback) override;
  // Follows the transitions as they happen and returns to Idle after a run. The reference is good
  // only as long as the manager lives.
  const ReactiveProperty<SsoUnlinkingState>& State() const { return _state; }

 private:
  using Run = FlowRun<SsoUnlinkingState, SsoUnlinkingTrigger, SsoUnlinkingFlowModel>;
  void Complete(Run& run, SsoUnlinkingState source, const Callback<void(UnlinkingResult)>& resultCallback);

  Inject<ISsoUnlinkingStateBehaviorFactory> _factory;
  ReactiveProperty<SsoUnlinkingState> _state{SsoUnlinkingState::Idle};
  // Keeps runs alive while they wait for a dialog or the server, after StartSsoUnlinkingFlow has
  // returned. The completion handler's plain pointer to its run depends on this.
  std::vector<std::shared_ptr<Run>> _runs;
};

/// Asks the web API to disconnect a provider from the account.
class SsoUnlinkingProxy final : public HttpClient::AccessTokenProxy {
 public:
  DESCRIBE_BASES(SsoUnlinkingProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  // The request is taken by value because the coroutine outlives the call: a reference could
  // dangle after the first suspension.
  Task<> Unlink(SsoUnlinkRequest request);

  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

/// What the server's refusal says: "code: message" for a positive code, else the message.
std::optional<std::string> UnlinkError(const std::optional<HttpClient::ErrorInfo>& errorInfo);

namespace StateBehaviors {

// Enter starts Open without waiting for it, so _dialog stays null until the dialog has been
// opened. The run then rests here until one of the two callbacks fires a trigger.
class Confirmation1StateBehavior final : public SsoUnlinkingStateBehaviorBase {
  void Enter() override { Open(); }
  Task<> Open();
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

// Works like the first confirmation, but agreeing here starts the sign-up. It is the last question
// before the account is touched.
class Confirmation2StateBehavior final : public SsoUnlinkingStateBehaviorBase {
  void Enter() override { Open(); }
  Task<> Open();
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

// Runs the sign-up as a nested flow with its own machine, and turns its single result into a
// trigger of this one.
class SigningUpWithEmailStateBehavior final : public SsoUnlinkingStateBehaviorBase {
  void Enter() override;
  void OnSignUp(SigningUpWithEmail::SignUpResult result);

  Inject<SigningUpWithEmail::ISigningUpWithEmailManager> _signUpManager;
  InjectOptional<SigningUpWithEmail::ISignUpWithEmailOptions> _options;
};

class SignOutSsoStateBehavior final : public SsoUnlinkingStateBehaviorBase {
 public:
  // Counts for all sign-outs of a run together.
  static constexpr Seconds TimeLimit = 10s;

 private:
  void Enter() override { SignOut(); }
  Task<> SignOut();
  // Kept apart from SignOut so that the timeout can wrap the whole loop as one task. False means
  // an unknown provider, with Error already set.
  Task<bool> SignOutEach();

  Inject<ISsoController> _ssoController;
};

// Handles one provider per entry: Enter sends the request for the front of the list, and
// OnUnlinked removes it and decides whether to enter again.
class UnlinkingSsoStateBehavior final : public SsoUnlinkingStateBehaviorBase {
  void Enter() override;
  void Exit() override;
  void OnUnlinked(const SsoUnlinkResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<UI::IUiProvider> _uiProvider;
  // Fetched on the first entry and reused on later ones.
  std::shared_ptr<IWaitingController> _waitingController;
  // Bounds the response subscription to one stay in the state; Exit renews it.
  Scope _whileIn{this};
};

// Holds the run until the player closes the dialog, so the caller's result comes after that.
class SuccessHandlingStateBehavior final : public SsoUnlinkingStateBehaviorBase {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

// Logs the error before showing it, then waits for the dialog like the success state.
class FailureHandlingStateBehavior final : public SsoUnlinkingStateBehaviorBase {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

// Completes at once without a dialog. The state still matters, since it is the source from which
// the run's result is taken.
class CancelHandlingStateBehavior final : public SsoUnlinkingStateBehaviorBase {
  void Enter() override { Fire(SsoUnlinkingTrigger::Complete); }
};

// Does the same as the cancel state, but as a separate source it keeps an interrupted run distinct
// from a cancelled one.
class InterruptHandlingStateBehavior final : public SsoUnlinkingStateBehaviorBase {
  void Enter() override { Fire(SsoUnlinkingTrigger::Complete); }
};

namespace Simulation {

/// Stands in for the server's unlinking, three seconds for each provider.
class UnlinkingSsoSimStateBehavior final : public SsoUnlinkingStateBehaviorBase {
  // Needs neither signals nor an Exit, because Unlink shows and hides the waiting display itself.
  void Enter() override { Unlink(); }
  Task<> Unlink();
  Inject<UI::IUiProvider> _uiProvider;
};

}  // namespace Simulation

}  // namespace StateBehaviors
}  // namespace CV::Framework::Users::SsoUnlinking
