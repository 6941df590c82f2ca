#include "accounts/providers/AppleLoginProvider.h"

#include "accounts/apple/SignInAppleProxy.h"
#include "accounts/login/LoginLogType.h"

using CV::Framework::Login::Rest::Requests::LoginAppleRequest;

namespace CV::Framework::Login::Login2::Providers::Apple {

Task<> AppleLoginProvider::Authorize() {
  CVLog::Log(LoginLogType::LoginApple, "Start login");
  BeginAttempt();
  const auto result = co_await _signInAppleProxy->Authorize();
  if (const auto* success = std::get_if<SignInApple::Domain::SuccessSignInAppleResult>(&result)) {
    CVLog::Log(LoginLogType::LoginApple, "Login successful. UserId: {0}", success->AppleUserId);
    co_return RequestLogin(LoginAppleRequest{.AuthorizationCode = success->IdAccessToken});
  }

  const auto& failure = std::get<SignInApple::Domain::FailedSignInAppleResult>(result);
  if (failure.IsCancellation) {
    CVLog::Log(LoginLogType::LoginApple, "Login cancelled");
    ReportCancellation();
  } else {
    CVLog::LogError(LoginLogType::LoginApple, "Error: {0}", failure.Error);
    ReportFailure(failure.Error);
  }
}

}  // namespace CV::Framework::Login::Login2::Providers::Apple
