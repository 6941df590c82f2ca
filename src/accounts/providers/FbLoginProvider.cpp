#include "accounts/providers/FbLoginProvider.h"

#include "accounts/facebook/FacebookProxy.h"
#include "accounts/login/LoginLogType.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "net/rest/WebAuthInfo.h"

using CV::Framework::Login::Rest::Requests::LoginFBUserRequest;
using CV::Framework::SharedModels::Login::LoginState;

namespace CV::Framework::Login::Login2::Providers::Facebook {

Task<> FbLoginProvider::Authorize() {
  BeginAttempt();
  const auto result = co_await _facebookProxy->Authorize(false);
  if (result.Cancelled) {
    CVLog::Log(LoginLogType::LoginFB, "Login canceled");
    ReportCancellation();
  } else if (result.Success()) {
    RequestLogin(LoginFBUserRequest{.ProviderAccessToken = result.AccessToken->TokenString,
                                    .UserId = AccountToLink(),
                                    .FacebookAppId = result.AccessToken->AppId});
  } else {
    CVLog::LogError(LoginLogType::LoginFB, "Error: {0}", result.Error);
    ReportFailure(result.Error);
  }
}

std::string FbLoginProvider::AccountToLink() const {
  const bool isSignedIn = *_sharedLoginModel->State() == LoginState::SignedInGameServerIdle;
  return isSignedIn && _webAuthInfo->UserId != 0 ? std::to_string(_webAuthInfo->UserId) : "";
}

}  // namespace CV::Framework::Login::Login2::Providers::Facebook
