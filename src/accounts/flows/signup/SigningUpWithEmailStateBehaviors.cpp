#include "accounts/flows/signup/SigningUpWithEmailStateBehaviors.h"

#include "accounts/flows/removal/AccountRemovalManager.h"
#include "accounts/users/AccountChecks.h"
#include "accounts/users/UsersSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "net/rest/EncryptedPasswordUpdatedSignal.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/tasks/Waits.h"

using CV::Framework::Users::Rest::Requests::UserInfoModifyRequest;
using CV::Framework::Users::Rest::Requests::UserInfoRequest;
using CV::Framework::Users::Rest::Response::UserInfoModifyResponse;
using CV::Framework::Users::Rest::Response::UserInfoResponse;
using CV::Framework::Users::SigningUpWithEmail::Rest::Requests::EncryptedPasswordRequest;
using CV::Framework::Users::SigningUpWithEmail::Rest::Responses::EncryptedPasswordResponse;

namespace CV::Framework::Users::SigningUpWithEmail {

std::optional<std::string> SignUpError(const UserInfoModifyResponse& response) {
  if (response.Errors && !response.Errors->empty()) return response.Errors->begin()->second;
  if (response.ErrorInfo) {
    return fmt::format("{0} {1}", response.ErrorInfo->Code, response.ErrorInfo->Message.value_or(""));
  }
  return std::nullopt;
}

}  // namespace CV::Framework::Users::SigningUpWithEmail

namespace CV::Framework::Users::SigningUpWithEmail::StateBehaviors {

using Trigger = SignUpWithEmailTrigger;

Task<> SignUpWithEmailWindowOpeningStateBehavior::Open() {
  FlowModel->SignUpWindowController = co_await _uiProvider->OpenSignUpWithEmailWindow();
  Fire(Trigger::RequestCurrentEmail);
}

void RequestingCurrentEmailStateBehavior::Enter() {
  _signalSubscriber->Subscribe(_whileIn, this, &RequestingCurrentEmailStateBehavior::OnUserInfo);
  _signalSender->Send(UserInfoRequest{.UserId = _webAuthInfo->UserId});
  _waitingController = _uiProvider->GetWaitingController();
  _waitingController->Show();
}

void RequestingCurrentEmailStateBehavior::Exit() {
  if (_waitingController) _waitingController->Hide();
  _whileIn.Renew();
}

void RequestingCurrentEmailStateBehavior::OnUserInfo(const UserInfoResponse& response) {
  if (!response.Success || !response.UserInfo) {
    if (FlowModel->SignUpWindowController) FlowModel->SignUpWindowController->Close();
    return Fire(Trigger::HandleFailure);
  }
  if (response.UserInfo->UserId != _webAuthInfo->UserId) return;
  FlowModel->Username = response.UserInfo->Name;
  FlowModel->CurrentEmail = AccountRemoval::UsableEmail(response.UserInfo->Email);
  if (const auto& window = FlowModel->SignUpWindowController) {
    window->SetCurrentUsername(FlowModel->Username);
    window->SetCurrentEmail(FlowModel->CurrentEmail);
  }
  Fire(Trigger::GetEmailPasswordInput);
}

void EmailPasswordInputStateBehavior::Enter() {
  FlowModel->SignUpController = this;
  if (FlowModel->SignUpWindowController) FlowModel->SignUpWindowController->SetSignUpController(this);
}

bool EmailPasswordInputStateBehavior::CheckIfEmailIsValid(const std::string& email) {
  return _emailValidator->IsValid(email);
}

bool EmailPasswordInputStateBehavior::CheckPasswordStrength(const std::string& password) {
  return _passwordStrengthChecker->Check(password).MeetsMinRequirements;
}

void EmailPasswordInputStateBehavior::SignUp(std::string email, std::string password) {
  Email = std::move(email);
  Password = std::move(password);
  Fire(Trigger::UpdateEmailPassword);
}

void UpdatingEmailPasswordStateBehavior::Enter() {
  _signalSubscriber->Subscribe(_whileIn, this, &UpdatingEmailPasswordStateBehavior::OnModified);
  const EmailPasswordInputStateBehavior& input = *FlowModel->SignUpController;
  UserInfoModifyRequest request;
  // The address is sent only when it changes.
  if (!FlowModel->CurrentEmail || input.Email != *FlowModel->CurrentEmail) request.Email = input.Email;
  request.Password = input.Password;
  _signalSender->Send(request);
  FlowModel->WaitingController = _uiProvider->GetWaitingController();
  FlowModel->WaitingController->Show();
}

void UpdatingEmailPasswordStateBehavior::OnModified(const UserInfoModifyResponse& response) {
  if (response.Success) return Fire(Trigger::RequestNewEncryptedPassword);
  FlowModel->WaitingController->Hide();
  if (const auto& window = FlowModel->SignUpWindowController)
    window->ShowSignUpError(SignUpError(response).value_or(""));
  Fire(Trigger::GetEmailPasswordInput);
}

void RequestingNewEncryptedPasswordStateBehavior::Enter() {
  _signalSubscriber->Subscribe(_whileIn, this, &RequestingNewEncryptedPasswordStateBehavior::OnResponse);
  _signalSender->Send(
      EncryptedPasswordRequest{.Login = FlowModel->Username, .Password = FlowModel->SignUpController->Password});
}

void RequestingNewEncryptedPasswordStateBehavior::Exit() {
  if (FlowModel->WaitingController) FlowModel->WaitingController->Hide();
  _whileIn.Renew();
}

void RequestingNewEncryptedPasswordStateBehavior::OnResponse(const EncryptedPasswordResponse& response) {
  if (!response.Success) return Fire(Trigger::HandleFailure);
  _signalSender->Send(EncryptedPasswordUpdatedSignal{
      .UserId = response.UserId, .Username = response.UserName, .EncryptedPassword = response.EncryptedPassword});
  Fire(Trigger::HandleSuccess);
}

Task<> FailureHandlingStateBehavior::Open() {
  if (FlowModel->Options->SuppressResultPopup()) {
    Fire(Trigger::Complete);
    co_return;
  }
  if (FlowModel->WaitingController) FlowModel->WaitingController->Hide();
  _dialog = co_await _uiProvider->OpenFailedResultDialog({this, [this] { Fire(Trigger::Complete); }}, "");
}

namespace Simulation {

Task<> UpdatingEmailPasswordSimStateBehavior::Update() {
  FlowModel->WaitingController = _uiProvider->GetWaitingController();
  FlowModel->WaitingController->Show();
  co_await Delay(3s);
  Fire(Trigger::RequestNewEncryptedPassword);
}

Task<> RequestingNewEncryptedPasswordSimStateBehavior::Request() {
  co_await Delay(3s);
  Fire(Trigger::HandleSuccess);
}

}  // namespace Simulation
}  // namespace CV::Framework::Users::SigningUpWithEmail::StateBehaviors
