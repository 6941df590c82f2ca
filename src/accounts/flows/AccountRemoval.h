/*
 * Declares the parts of the removal flow and the configs for its texts and for the account
 * settings. AccountRemovalManager starts runs and publishes their state; the factory makes one
 * behaviour for each working or ending state, and the behaviours move the run on by firing
 * triggers. They share one AccountRemovalFlowModel per run and talk to AccountRemovalProxy only
 * through request and response signals. A new state therefore touches several places: the enum and
 * its description, the factory's switch, and the manager's transitions and behaviour list.
 */
#pragma once

// Deleting the player's account: two confirmations, the player's record, a sign-out of Facebook and Apple, the
// request to cancel the account, and the credentials on the device forgotten.

#include <functional>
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
// Only declared here and below, as this header uses these types just as Inject arguments or by
// reference; code that calls them has to include their own headers.
class WebAuthInfo;
}
namespace CV::Framework::Login {
class ISignInDataProvider;
class LoginModel;
}  // namespace CV::Framework::Login
namespace CV::Framework::Users {
class ISsoController;
struct UserInfoResponse;
struct UserUnmarkArchiveRequest;
}  // namespace CV::Framework::Users
namespace CV::Framework::Users::SigningUpWithEmail {
class IUiProvider;
}

namespace CV::Framework::Users::AccountSettings {

/// The server's switches of the account settings: delete and unlink are offered only while they are on.
struct AccountSettingsConfig final : Configs::Config {
  DESCRIBE_BASES(AccountSettingsConfig, Config)
  AccountSettingsConfig() {
    // The members are already initialised when the constructor body runs, although they are
    // declared further down, so each key is mapped to a field that holds its default.
    Map("ENABLE_ACCOUNT_SETTINGS_IOS", EnableAccountSettingsIos);
    Map("ENABLE_ACCOUNT_SETTINGS_ANDROID", EnableAccountSettingsAndroid);
  }

  // Off by default, with a separate switch for each platform.
  bool EnableAccountSettingsIos = false;
  bool EnableAccountSettingsAndroid = false;
};

/// Texts of the account settings, for a screen that takes them from the server.
struct AccountSettingsLocalizationConfig final : Configs::Config {
  DESCRIBE_BASES(AccountSettingsLocalizationConfig, Config)
  AccountSettingsLocalizationConfig() {
    Map("LB_ACCOUNT_SETTINGS_BUTTON", AccountSettingsButtonLabel);
    Map("LB_ACCOUNT_SETTINGS_TITLE", AccountSettingsDialogTitle);
    Map("LB_ACCOUNT_SETTINGS_DESCRIPTION", AccountSettingsDialogDescription);
    Map("LB_MENU_RETURN", ReturnButtonLabel);
    // The key is looked up as spelled, so it has to stay the same as the server's; the field's
    // name can change freely.
    Map("LB_ACCOUNT_SETTINGS_REMOVAL_CORVANE", DeleteAccountButtonLabel);
    Map("LB_ACCOUNT_SETTINGS_UNLINK_FACEBOOK", UnlinkFacebookButtonLabel);
    Map("LB_ACCOUNT_SETTINGS_UNLINK_APPLE", UnlinkAppleButtonLabel);
    Map("LB_ACCOUNT_SETTINGS_UNLINK_ALL", UnlinkAllButtonLabel);
  }

  std::string AccountSettingsButtonLabel = "Account settings";
  std::string AccountSettingsDialogTitle = "Account";
  std::string AccountSettingsDialogDescription = "Which information would you like us to forget?";
  std::string ReturnButtonLabel = "Return";
  std::string DeleteAccountButtonLabel = "Delete account";
  std::string UnlinkFacebookButtonLabel = "Unlink Facebook";
  std::string UnlinkAppleButtonLabel = "Unlink Apple";
  std::string UnlinkAllButtonLabel = "Unlink All Accounts";
};

}  // namespace CV::Framework::Users::AccountSettings

namespace CV::Framework::Users::AccountRemoval {

// A removal that goes well passes through these in the order written up to Success, then jumps to
// Completion. Failure can follow any of the three steps after the confirmations; Cancellation
// follows a refused confirmation.
enum class AccountRemovalState {
  Idle,
  ConfirmationRequest1,
  ConfirmationRequest2,
  UserInfoRequest,
  SigningOutSso,
  MarkingForRemoval,
  Success,
  Failure,
  Cancellation,
  Completion,
};
// The values are listed by hand, so a state added to the enum has to be added here too.
DESCRIBE_ENUM(AccountRemovalState, Idle, ConfirmationRequest1, ConfirmationRequest2, UserInfoRequest, SigningOutSso,
              MarkingForRemoval, Success, Failure, Cancellation, Completion)

enum class AccountRemovalTrigger {
  // Used twice: it takes Idle to the first confirmation and the first confirmation to the second.
  RequestConfirmation,
  RequestUserInfo,
  SignOutSso,
  MarkForRemoval,
  HandleSuccess,
  HandleFailure,
  Cancel,
  // Leaves any of the three endings for Completion.
  Complete,
};
DESCRIBE_ENUM(AccountRemovalTrigger, RequestConfirmation, RequestUserInfo, SignOutSso, MarkForRemoval, HandleSuccess,
              HandleFailure, Cancel, Complete)

/// How a removal ended, for its caller. This flow is never interrupted.
enum class RemovalResult { Succeeded, Failed, Canceled, Interrupted };
DESCRIBE_ENUM(RemovalResult, Succeeded, Failed, Canceled, Interrupted)

enum class AccountRemovalLogType { AccountRemovalFlow };
DESCRIBE_ENUM(AccountRemovalLogType, AccountRemovalFlow)

struct AccountRemovalLocalizationConfig final : Configs::Config {
  DESCRIBE_BASES(AccountRemovalLocalizationConfig, Config)
  AccountRemovalLocalizationConfig() {
    // The texts for both confirmations and for the result, which has one button label for success
    // and failure alike.
    Map("LB_ACCOUNT_REMOVAL_CONFIRM_1", Dialog1Message);
    Map("LB_YES", Dialog1ConfirmButtonLabel);
    Map("LB_NO", Dialog1CancelButtonLabel);
    Map("LB_ACCOUNT_REMOVAL_CONFIRM_2", Dialog2Message);
    Map("LB_ACCOUNT_REMOVAL_DELETE", Dialog2ConfirmButtonLabel);
    Map("LB_CANCEL", Dialog2CancelButtonLabel);
    Map("LB_ACCOUNT_REMOVAL_COMPLETE", ResultDialogSuccessMessage);
    Map("LB_ACCOUNT_REMOVAL_FAILED", ResultDialogFailureMessage);
    Map("LB_CONTINUE", ResultDialogButtonLabel);
  }

  std::string Dialog1Message = "Are you sure you want to continue? Your account and progress will be lost!";
  std::string Dialog1ConfirmButtonLabel = "Yes";
  std::string Dialog1CancelButtonLabel = "No";
  std::string Dialog2Message =
      "WARNING! Deletion is permanent! Are you really sure you want to delete your information?";
  std::string Dialog2ConfirmButtonLabel = "Delete";
  std::string Dialog2CancelButtonLabel = "Cancel";
  std::string ResultDialogSuccessMessage = "Sorry to see you go, your account has been deleted";
  // The line break is part of the text, so the dialog has to show two lines.
  std::string ResultDialogFailureMessage = "Oops something went wrong!\n Try again later.";
  std::string ResultDialogButtonLabel = "Continue";
};

// Carries no user id: the proxy takes it from WebAuthInfo when it builds the path.
struct AccountCancelRequest : HttpClient::HttpRequestSignal {
  DESCRIBE_BASES(AccountCancelRequest, HttpRequestSignal)
};

// Adds nothing to the base, whose Success and ErrorInfo hold the outcome. Success means that the
// server marked the account or sent a mail, not merely that the call returned.
struct AccountCancelResponse : HttpClient::HttpResponseSignal {
  DESCRIBE_BASES(AccountCancelResponse, HttpResponseSignal)
};

class IAccountRemovalFlowModel {
 public:
  virtual ~IAccountRemovalFlowModel() = default;
};

/// What the states of one removal hand on to each other.
class AccountRemovalFlowModel final : public IAccountRemovalFlowModel {
 public:
  // Null until UserInfoRequest is entered. It is shown there and hidden only when the run
  // completes, so it spans the sign-out and the cancel request.
  std::shared_ptr<IWaitingController> WaitingController;
  // Filled from the player's record, and none if that has no usable address.
  std::optional<std::string> UserEmail;
  /// None until the server has answered the cancel request.
  std::optional<AccountRemoval::RemovalResponse> RemovalResponse;
};

using AccountRemovalStateBehavior =
    FlowStateBehavior<AccountRemovalState, AccountRemovalTrigger, AccountRemovalFlowModel>;
using IAccountRemovalStateBehaviorFactory =
    FlowStateBehaviorFactory<AccountRemovalState, AccountRemovalTrigger, AccountRemovalFlowModel>;
using IAccountRemovalStateBehavior = AccountRemovalStateBehavior;
using AccountRemovalStateBehaviorFactory = IAccountRemovalStateBehaviorFactory;

// Gives every behaviour of this flow the same log type, so that their lines can be found together.
class AccountRemovalStateBehaviorBase : public AccountRemovalStateBehavior {
 protected:
  CustomLogType LogType() const override { return AccountRemovalLogType::AccountRemovalFlow; }
};

// Knows eight of the ten states and throws std::out_of_range for Idle and Completion.
class DefaultAccountRemovalStateBehaviorFactory final : public IAccountRemovalStateBehaviorFactory {
 public:
  DESCRIBE_BASES(DefaultAccountRemovalStateBehaviorFactory, IAccountRemovalStateBehaviorFactory)
  std::shared_ptr<Behavior> CreateBehavior(AccountRemovalState state) override;
};

class IAccountRemovalManager {
 public:
  virtual ~IAccountRemovalManager() = default;
  /// Starts a run of its own; the callback, which may be empty, hears how it ended.
  virtual void StartAccountRemovalFlow(Callback<void(RemovalResult)> resultCallback) = 0;
  // Follows the transitions of a run and returns to Idle once the run is complete, so an observer
  // sees the ending state only in passing.
  virtual const ReactiveProperty<AccountRemovalState>& State() const = 0;
};

class AccountRemovalManager final : public Object, public IAccountRemovalManager {
 public:
  DESCRIBE_BASES(AccountRemovalManager, IAccountRemovalManager)

  void StartAccountRemovalFlow(Callback<void(RemovalResult)> resultCallback) override;
  const ReactiveProperty<AccountRemovalState>& State() const override { return _state; }

 private:
  using Run = FlowRun<AccountRemovalState, AccountRemovalTrigger, AccountRemovalFlowModel>;
  // Hides the waiting window, finishes the run with the state it ended in, and resets the public
  // state, in that order.
  void Complete(Run& run, AccountRemovalState source, const Callback<void(RemovalResult)>& resultCallback);

  Inject<IAccountRemovalStateBehaviorFactory> _factory;
  ReactiveProperty<AccountRemovalState> _state{AccountRemovalState::Idle};
  // Keeps the runs alive between events: the pointer in StartAccountRemovalFlow goes when that
  // method returns, while dialogs and replies come later, and the Completion handler holds only a
  // raw pointer.
  std::vector<std::shared_ptr<Run>> _runs;
};

/// Forgets who signed in on this device.
class ISignOutManager {
 public:
  virtual ~ISignOutManager() = default;
  virtual void ClearCachedCredentials() = 0;
};

// Clears the stored guest if it is the current user, then the sign-in data, the login model's web
// info and the auth data. The auth data goes last because the guest check reads it.
class FrameworkSignOutManager final : public Object, public ISignOutManager {
 public:
  DESCRIBE_BASES(FrameworkSignOutManager, ISignOutManager)
  void ClearCachedCredentials() override;

 private:
  Inject<Login::LoginModel> _loginModel;
  Inject<Login::ISignInDataProvider> _signInDataProvider;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

/// Asks the web API to cancel the account, or to take it out of the archive.
class AccountRemovalProxy final : public HttpClient::AccessTokenProxy {
 public:
  DESCRIBE_BASES(AccountRemovalProxy, AccessTokenProxy)

 private:
  // Subscribes to both requests; one sent before this has run finds no handler here.
  void OnInitialize() override;
  // Each request is answered with one response signal, for a failed call too, so that a waiting
  // state can move on.
  Task<> CancelAccount();
  Task<> UnmarkArchive();
  std::string UserPath(std::string_view rest) const;

  // Read when a path is built, so the request names the user who is signed in at that moment.
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

namespace StateBehaviors {

class Confirmation1StateBehavior final : public AccountRemovalStateBehaviorBase {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  // Holds the window's controller for as long as the behaviour keeps it; the buttons act through
  // the callbacks given when it was opened.
  std::shared_ptr<IWindowController> _dialog;
};

class Confirmation2StateBehavior final : public AccountRemovalStateBehaviorBase {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

class UserInfoRequestStateBehavior final : public AccountRemovalStateBehaviorBase {
  void Enter() override;
  // Ends the subscription made in Enter, so that a late answer cannot fire a trigger in a state
  // that does not expect it.
  void Exit() override { _whileIn.Renew(); }
  // Ignores a record with another user's id and goes on waiting for the right one.
  void OnUserInfo(const UserInfoResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Inject<SigningUpWithEmail::IUiProvider> _signUpUiProvider;
  Scope _whileIn{this};
};

class SigningOutSsoStateBehavior final : public AccountRemovalStateBehaviorBase {
 public:
  // Covers both sign-outs together, not each in turn.
  static constexpr Seconds TimeLimit = 10s;

 private:
  // The task is dropped, so nobody would see an exception from it; SignOut catches the failures of
  // the sign-out itself and turns them into a trigger.
  void Enter() override { SignOut(); }
  Task<> SignOut();
  Task<bool> SignOutBoth();

  Inject<ISsoController> _ssoController;
};

class MarkingForRemovalStateBehavior final : public AccountRemovalStateBehaviorBase {
  void Enter() override;
  // As in UserInfoRequestStateBehavior, a cancel response is heard only while the state is active.
  void Exit() override { _whileIn.Renew(); }
  void OnCancelResponse(const AccountCancelResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _whileIn{this};
};

class DeactivationSucceededStateBehavior final : public AccountRemovalStateBehaviorBase {
  void Enter() override;
  Inject<ISignOutManager> _signOutManager;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

// Reached from three states, and only the last of them leaves a server response to show.
class FailureStateBehavior final : public AccountRemovalStateBehaviorBase {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

// Has no dialog: it moves straight on to Completion, and exists so that the transition's source
// says the run was cancelled.
class DeactivationCancelledStateBehavior final : public AccountRemovalStateBehaviorBase {
  void Enter() override { this->Fire(AccountRemovalTrigger::Complete); }
};

}  // namespace StateBehaviors

/// The e-mail of a record, or none where the server has left it blank or written "false".
std::optional<std::string> UsableEmail(const std::string& email);

}  // namespace CV::Framework::Users::AccountRemoval
