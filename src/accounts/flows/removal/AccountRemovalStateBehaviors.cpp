#include "accounts/flows/removal/AccountRemovalStateBehaviors.h"

#include "accounts/flows/signup/SigningUpWithEmailManager.h"
#include "accounts/users/SsoController.h"
#include "accounts/users/UsersSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "net/rest/WebAuthInfo.h"

using CV::Framework::Users::AccountRemoval::Rest::Requests::AccountCancelRequest;
using CV::Framework::Users::AccountRemoval::Rest::Responses::AccountCancelResponse;
using CV::Framework::Users::Common::SsoSignOutResult;
using CV::Framework::Users::Rest::Requests::UserInfoRequest;
using CV::Framework::Users::Rest::Response::UserInfoResponse;

namespace CV::Framework::Users::AccountRemoval::StateBehaviors {

using Trigger = AccountRemovalTrigger;

namespace {

constexpr auto Flow = AccountRemovalLogType::AccountRemovalFlow;

}  // namespace

void Confirmation1StateBehavior::Enter() {
  _dialog = _uiProvider->OpenConfirmation1Dialog({this, [this] { Fire(Trigger::RequestConfirmation); }},
                                                 {this, [this] { Fire(Trigger::Cancel); }});
}

void Confirmation2StateBehavior::Enter() {
  _dialog = _uiProvider->OpenConfirmation2Dialog({this, [this] { Fire(Trigger::RequestUserInfo); }},
                                                 {this, [this] { Fire(Trigger::Cancel); }});
}

void UserInfoRequestStateBehavior::Enter() {
  _signalSubscriber->Subscribe(_whileIn, this, &UserInfoRequestStateBehavior::OnUserInfo);
  _signalSender->Send(UserInfoRequest{.UserId = _webAuthInfo->UserId});
  FlowModel->WaitingController = _signUpUiProvider->GetWaitingController();
  FlowModel->WaitingController->Show();
}

void UserInfoRequestStateBehavior::OnUserInfo(const UserInfoResponse& response) {
  if (!response.Success || !response.UserInfo) return Fire(Trigger::HandleFailure);
  // Somebody else's record answers another request.
  if (response.UserInfo->UserId != _webAuthInfo->UserId) return;
  FlowModel->UserEmail = UsableEmail(response.UserInfo->Email);
  Fire(Trigger::SignOutSso);
}

Task<> SigningOutSsoStateBehavior::SignOut() {
  const SsoSignOutEnding ending = co_await SignOutWithin(this, SignOutBoth(), TimeLimit);
  if (ending.Error) CVLog::LogError(Flow, *ending.Error);
  Fire(ending.SignedOut ? Trigger::MarkForRemoval : Trigger::HandleFailure);
}

Task<bool> SigningOutSsoStateBehavior::SignOutBoth() {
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
    FlowModel->RemovalResponse = RemovalResponse::CreateSuccessfulResponse();
    return Fire(Trigger::HandleSuccess);
  }
  const auto& error = response.ErrorInfo;
  FlowModel->RemovalResponse = RemovalResponse::CreateFailedResponse(
      error ? error->Code : 0, error && error->Message ? *error->Message : std::string());
  Fire(Trigger::HandleFailure);
}

void DeactivationSucceededStateBehavior::Enter() {
  _signOutManager->ClearCachedCredentials();
  _dialog =
      _uiProvider->OpenSuccessfulResultDialog(*FlowModel->RemovalResponse, {this, [this] { Fire(Trigger::Complete); }});
}

void FailureStateBehavior::Enter() {
  _dialog =
      _uiProvider->OpenFailedResultDialog(FlowModel->RemovalResponse, {this, [this] { Fire(Trigger::Complete); }});
}

}  // namespace CV::Framework::Users::AccountRemoval::StateBehaviors
