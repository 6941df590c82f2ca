/*
 * Works out whether the signed-in player has an account with an e-mail address. A login clears the
 * old answer and sends a request, and the response settles it after a limited number of retries.
 * An encrypted password update or a successful guest registration sets the answer to true without
 * a request.
 */
#include "profile/player/AccountInfo.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/users/UsersSignals.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "net/rest/EncryptedPasswordUpdatedSignal.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/text/Strings.h"

using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::Users::SigningUpWithEmail::EncryptedPasswordUpdatedSignal;

namespace CV::Framework::Profile {
namespace {

constexpr int MaxRetries = 3;

}  // namespace

const ReactiveProperty<std::optional<bool>>& AccountInfo::IsGuestAccount() const { return _loginManager->IsGuest(); }

void AccountInfoService::Initialize() {
  _signalSubscriber->Subscribe(_listening, this, &AccountInfoService::OnUserInfoResponse);
  _signalSubscriber->Subscribe<EncryptedPasswordUpdatedSignal>(_listening,
                                                               [this] { _accountInfo->IsCvAccount() = true; });
  _sharedLoginModel->State().Subscribe(_listening, [this] { OnLoginStateChanged(); });
  _loginManager->RegisterGuestResultEvent.Subscribe(_listening, [this](bool success, const auto& /*error*/) {
    if (success) _accountInfo->IsCvAccount() = true;
  });
}

bool AccountInfoService::IsSignedIn() const {
  return *_sharedLoginModel->State() == LoginState::SignedInGameServerIdle;
}

void AccountInfoService::OnLoginStateChanged() {
  if (!IsSignedIn()) return;
  // Back to unknown, so the previous account's answer does not stand while the request runs.
  _accountInfo->IsCvAccount() = std::nullopt;
  _userId = _webAuthInfo->UserId;
  RequestUserInfo();
}

void AccountInfoService::RequestUserInfo() {
  _signalSender->Send(Users::Rest::Requests::UserInfoRequest{.UserId = _userId});
}

void AccountInfoService::OnUserInfoResponse(const Users::Rest::Response::UserInfoResponse& response) {
  // The first request may be followed by three more. The fourth failure finds the counter at 3,
  // goes on, and leaves the answer as it is.
  if (!response.Success && _retries++ < MaxRetries) return RequestUserInfo();
  _retries = 0;
  // A reply for another user, or one that arrives after the sign-in state has changed, is dropped.
  if (!response.Success || !response.UserInfo || response.UserInfo->UserId != _userId || !IsSignedIn()) return;
  const std::string& email = response.UserInfo->Email;
  // The text "false" counts as no address, like a blank one.
  _accountInfo->IsCvAccount() = !IsBlank(email) && email != "false";
}

}  // namespace CV::Framework::Profile
