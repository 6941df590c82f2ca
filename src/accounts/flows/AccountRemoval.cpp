/*
 * Runs the deletion of an account as a state machine, from the first confirmation to the caller's
 * callback. StartAccountRemovalFlow wires a new run and fires its first trigger; from then on each
 * state's behaviour does its step on entry and fires the trigger that picks the next state. The
 * behaviours reach the server through signals: AccountRemovalProxy turns a cancel request into an
 * HTTP call and sends the answer back as a response signal. What one state learns and a later one
 * needs travels in the run's FlowModel. Success, Failure and Cancellation all lead to Completion,
 * where Complete cleans up and reports.
 */
#include "accounts/flows/AccountRemoval.h"

#include <stdexcept>

#include "accounts/login/LoginModel.h"
#include "accounts/providers/StoredCredentials.h"
#include "accounts/users/SsoController.h"
#include "accounts/users/UsersSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Users::AccountRemoval {

using namespace StateBehaviors;
using State = AccountRemovalState;
using Trigger = AccountRemovalTrigger;

namespace {

constexpr auto Flow = AccountRemovalLogType::AccountRemovalFlow;

// Both flags start as false, so a reply counts as done only when it sets at least one of them to
// true.
struct AccountCancellationResponseDto {
  DESCRIBE(AccountCancellationResponseDto, (), (MarkedForCancel, EmailSentToUser))
  static constexpr JsonName JsonNames[]{{"MarkedForCancel", "accountMarkedForCancel"},
                                        {"EmailSentToUser", "emailSentToUser"}};
  bool MarkedForCancel = false;
  bool EmailSentToUser = false;
};

struct UserUnmarkArchiveResponseDto {
  DESCRIBE(UserUnmarkArchiveResponseDto, (), (Success, Error))
  static constexpr JsonName JsonNames[]{{"Success", "success"}, {"Error", "error"}};
  bool Success = false;
  std::string Error;
};

}  // namespace

std::optional<std::string> UsableEmail(const std::string& email) {
  // Blank text and "false" in any case, such as "False", give no address; other text is returned
  // unchanged and is not checked for the form of an e-mail.
  if (IsBlank(email) || EqualsIgnoreCase(email, "false")) return std::nullopt;
  return email;
}

void AccountRemovalManager::StartAccountRemovalFlow(Callback<void(RemovalResult)> resultCallback) {
  const auto run = StartRun(_runs);

  Run::Machine& machine = *run->StateMachine;
  LogTransitions(machine, Flow);
  // Copies each state the run enters into the manager's own property, which is what observers of
  // State() see.
  machine.Transitioned.Subscribe(
      this, [this](const Run::Machine::Transition& transition) { _state = transition.Destination; });
  _factory->Initialize(machine, run->FlowModel);

  machine.Configure(State::Idle)
      .Permit(Trigger::RequestConfirmation, State::ConfirmationRequest1)
      .Permit(Trigger::Cancel, State::Cancellation);
  machine.Configure(State::ConfirmationRequest1)
      .Permit(Trigger::RequestConfirmation, State::ConfirmationRequest2)
      .Permit(Trigger::Cancel, State::Cancellation);
  machine.Configure(State::ConfirmationRequest2)
      .Permit(Trigger::RequestUserInfo, State::UserInfoRequest)
      .Permit(Trigger::Cancel, State::Cancellation);
  // From here on the player has confirmed twice, and neither this state nor the sign-out accepts
  // Cancel: they go forward or to Failure.
  machine.Configure(State::UserInfoRequest)
      .Permit(Trigger::SignOutSso, State::SigningOutSso)
      .Permit(Trigger::HandleFailure, State::Failure);
  machine.Configure(State::SigningOutSso)
      .Permit(Trigger::MarkForRemoval, State::MarkingForRemoval)
      .Permit(Trigger::HandleFailure, State::Failure);
  machine.Configure(State::MarkingForRemoval)
      .Permit(Trigger::HandleSuccess, State::Success)
      .Permit(Trigger::HandleFailure, State::Failure)
      .Permit(Trigger::Cancel, State::Cancellation);
  // The three endings share one exit, so the clean-up and the callback are written once, in the
  // entry to Completion.
  for (const AccountRemovalState state : {State::Success, State::Failure, State::Cancellation}) {
    machine.Configure(state).Permit(Trigger::Complete, State::Completion);
  }
  AssignBehaviors(
      machine, *_factory,
      {State::ConfirmationRequest1, State::ConfirmationRequest2, State::UserInfoRequest, State::SigningOutSso,
       State::MarkingForRemoval, State::Success, State::Failure, State::Cancellation});
  // A raw pointer, since the handler is stored in the machine that the run itself holds; a shared
  // pointer captured here would let the run keep itself alive.
  Run* const current = run.get();
  machine.Configure(State::Completion)
      .OnEntry({this, [this, current, resultCallback](const Run::Machine::Transition& transition) {
                  Complete(*current, transition.Source, resultCallback);
                }});

  // Fired last, because it enters ConfirmationRequest1 and so needs the transitions, the
  // behaviours and the Completion handler in place.
  machine.Fire(Trigger::RequestConfirmation);
}

void AccountRemovalManager::Complete(Run& run, AccountRemovalState source,
                                     const Callback<void(RemovalResult)>& resultCallback) {
  // The waiting window exists only if the run got as far as UserInfoRequest; a player who says no
  // in either confirmation arrives here with a null pointer.
  if (run.FlowModel->WaitingController) run.FlowModel->WaitingController->Hide();
  // source is the state left for Completion, so Success, Failure or Cancellation, and it is what
  // tells how the run ended. Nothing touches run after this call.
  FinishRun(run, source, resultCallback);
  // The transition has just set the property to Completion; this puts it back to its resting
  // value.
  _state = State::Idle;
}

std::shared_ptr<IAccountRemovalStateBehaviorFactory::Behavior>
DefaultAccountRemovalStateBehaviorFactory::CreateBehavior(AccountRemovalState state) {
  switch (state) {
    case State::ConfirmationRequest1:
      return Create<Confirmation1StateBehavior>();
    case State::ConfirmationRequest2:
      return Create<Confirmation2StateBehavior>();
    case State::UserInfoRequest:
      return Create<UserInfoRequestStateBehavior>();
    case State::SigningOutSso:
      return Create<SigningOutSsoStateBehavior>();
    case State::MarkingForRemoval:
      return Create<MarkingForRemovalStateBehavior>();
    case State::Success:
      return Create<DeactivationSucceededStateBehavior>();
    case State::Failure:
      return Create<FailureStateBehavior>();
    case State::Cancellation:
      return Create<DeactivationCancelledStateBehavior>();
    // Idle and Completion have no behaviour and end up here, which is why the list given to
    // AssignBehaviors leaves them out.
    default:
      throw std::out_of_range("state");
  }
}

void FrameworkSignOutManager::ClearCachedCredentials() {
  if (Login::GuestCredentials::Exist()) {
    try {
      const auto guest = Login::GuestCredentials::Load();
      // The stored guest is deleted only if it is the account being removed; another guest's
      // credentials stay on the device. The check has to come before SetAuthData below, which
      // overwrites the identity it compares with.
      if (guest && guest->UserId == _webAuthInfo->UserId) Login::GuestCredentials::Delete();
    } catch (const std::exception& error) {
      // An unreadable guest is logged and left where it is, so that the rest of the sign-in data
      // is still cleared.
      CVLog::LogError(Flow, fmt::format("The stored guest could not be read: {0}", error.what()));
    }
  }
  _signInDataProvider->ClearData();
  _loginModel->WebInfo = Login::WebInfo{};
  _webAuthInfo->SetAuthData(0, std::string(), std::string());
}

void AccountRemovalProxy::OnInitialize() {
  SignalSubscriber->Subscribe<AccountCancelRequest>(this, &AccountRemovalProxy::CancelAccount);
  SignalSubscriber->Subscribe<UserUnmarkArchiveRequest>(this, &AccountRemovalProxy::UnmarkArchive);
}

std::string AccountRemovalProxy::UserPath(std::string_view rest) const {
  // With user id 42 and "account/cancel" this gives "users/42/account/cancel".
  return fmt::format("users/{0}/{1}", _webAuthInfo->UserId, rest);
}

Task<> AccountRemovalProxy::CancelAccount() {
  const auto reply = co_await PostRequestWithToken<AccountCancellationResponseDto>(UserPath("account/cancel"));
  auto response = HttpClient::ResponseFor<AccountCancelResponse>(reply.Error);
  // A reply that says neither that the account is marked nor that a mail went out has deleted nothing.
  const bool done = reply.Value && (reply.Value->MarkedForCancel || reply.Value->EmailSentToUser);
  // Only a call that went through is turned into a failure here; a failed call keeps the error
  // that ResponseFor took from the reply. For example, both flags false gives Success = false with
  // the message below, while a mail sent without the mark still counts as success.
  if (reply.Succeeded() && !done) {
    response.Success = false;
    response.ErrorInfo = HttpClient::ErrorInfo{.Type = HttpClient::ErrorType::Api,
                                               .Message = "The account has not been marked for cancellation"};
  }
  SignalSender->Send(response);
}

Task<> AccountRemovalProxy::UnmarkArchive() {
  const auto reply = co_await PostRequestWithToken<UserUnmarkArchiveResponseDto>(UserPath("archive/unmark"));
  auto response = HttpClient::ResponseFor<UserUnmarkArchiveResponse>(reply.Error);
  if (reply.Value) {
    // When there is a body, its own flag decides, even if the HTTP call itself went well.
    response.Success = reply.Value->Success;
    if (!reply.Value->Error.empty()) {
      response.ErrorInfo = HttpClient::ErrorInfo{.Type = HttpClient::ErrorType::Api, .Message = reply.Value->Error};
    }
  }
  SignalSender->Send(response);
}

namespace StateBehaviors {

void Confirmation1StateBehavior::Enter() {
  _dialog = _uiProvider->OpenConfirmation1Dialog({this, [this] { Fire(Trigger::RequestConfirmation); }},
                                                 {this, [this] { Fire(Trigger::Cancel); }});
}

void Confirmation2StateBehavior::Enter() {
  _dialog = _uiProvider->OpenConfirmation2Dialog({this, [this] { Fire(Trigger::RequestUserInfo); }},
                                                 {this, [this] { Fire(Trigger::Cancel); }});
}

void UserInfoRequestStateBehavior::Enter() {
  // Subscribed before the request goes out, so that an answer sent during Send is not missed.
  _signalSubscriber->Subscribe(_whileIn, this, &UserInfoRequestStateBehavior::OnUserInfo);
  _signalSender->Send(UserInfoRequest{.UserId = _webAuthInfo->UserId});
  FlowModel->WaitingController = _signUpUiProvider->GetWaitingController();
  FlowModel->WaitingController->Show();
}

void UserInfoRequestStateBehavior::OnUserInfo(const UserInfoResponse& response) {
  // Checked before the id, since a response without a record has no id to compare.
  if (!response.Success || !response.UserInfo) return Fire(Trigger::HandleFailure);
  // Somebody else's record answers another request.
  if (response.UserInfo->UserId != _webAuthInfo->UserId) return;
  // A missing address does not stop the removal; the model then simply holds none.
  FlowModel->UserEmail = UsableEmail(response.UserInfo->Email);
  Fire(Trigger::SignOutSso);
}

Task<> SigningOutSsoStateBehavior::SignOut() {
  bool signedOut = false;
  try {
    signedOut = co_await TimeoutAfter(SignOutBoth(), TimeLimit);
  } catch (const TimeoutException& error) {
    CVLog::LogException(error);
    CVLog::LogError(Flow, "SSO sign out timeout");
  } catch (const std::exception& error) {
    CVLog::LogException(error);
    CVLog::LogError(Flow, "SSO sign out failed");
  }
  // Fired once, after the try block: a timeout, an exception and a refused sign-out all leave
  // signedOut false and lead to Failure.
  Fire(signedOut ? Trigger::MarkForRemoval : Trigger::HandleFailure);
}

Task<bool> SigningOutSsoStateBehavior::SignOutBoth() {
  // Both sign-outs are started before either is awaited, so they run side by side and share the
  // one time limit. Both must succeed: Apple true and Facebook false gives false, and the account
  // is not marked.
  Task<SsoSignOutResult> apple = _ssoController->SignOutApple();
  Task<SsoSignOutResult> facebook = _ssoController->SignOutFacebook();
  co_await WhenAll(apple, facebook);
  const SsoSignOutResult appleResult = co_await apple;
  const SsoSignOutResult facebookResult = co_await facebook;
  co_return appleResult.Success&& facebookResult.Success;
}

void MarkingForRemovalStateBehavior::Enter() {
  _signalSubscriber->Subscribe(_whileIn, this, &MarkingForRemovalStateBehavior::OnCancelResponse);
  _signalSender->Send(AccountCancelRequest{});
}

void MarkingForRemovalStateBehavior::OnCancelResponse(const AccountCancelResponse& response) {
  if (response.Success) {
    // Stored before the trigger fires, because the Success behaviour dereferences it on entry.
    FlowModel->RemovalResponse = RemovalResponse::CreateSuccessfulResponse();
    return Fire(Trigger::HandleSuccess);
  }
  const auto& error = response.ErrorInfo;
  // Without error details the dialog gets code 0 and an empty message.
  FlowModel->RemovalResponse = RemovalResponse::CreateFailedResponse(
      error ? error->Code : 0, error && error->Message ? *error->Message : std::string());
  Fire(Trigger::HandleFailure);
}

void DeactivationSucceededStateBehavior::Enter() {
  // Done before the dialog opens, so the credentials are gone even if the player never presses its
  // button. The response dereferenced below is always set, as Success can only be reached through
  // OnCancelResponse.
  _signOutManager->ClearCachedCredentials();
  _dialog =
      _uiProvider->OpenSuccessfulResultDialog(*FlowModel->RemovalResponse, {this, [this] { Fire(Trigger::Complete); }});
}

void FailureStateBehavior::Enter() {
  _dialog =
      _uiProvider->OpenFailedResultDialog(FlowModel->RemovalResponse, {this, [this] { Fire(Trigger::Complete); }});
}

}  // namespace StateBehaviors
}  // namespace CV::Framework::Users::AccountRemoval
