#pragma once

#include "accounts/web/LoginWebSignals.h"
#include "net/rest/AccessTokenProxy.h"

namespace CV::Framework::Login {

/// The web API's calls that come before a session with the game server. Each request signal gets exactly one
/// response signal; they are not paired, and come in the order in which the calls end.
class LoginProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(LoginProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;

  Task<> CreateGuest(CreateGuestRequest request);
  Task<> RegisterGuest(RegisterGuestUserRequest request);
  Task<> CreateCvUser(CreateCvUserRequest request);
  void LoginCvUser(const LoginCVUserRequest& request);
  void LoginFacebook(const LoginFBUserRequest& request);
  void LoginApple(const LoginAppleRequest& request);
  Task<> Login(HttpClient::Parameters parameters);
  Task<> ResetPassword(PasswordResetRequest request);
  Task<> RecoverUsername(UsernameRecoveryRequest request);
  Task<> QuerySuggestedRoom();
};

}  // namespace CV::Framework::Login
