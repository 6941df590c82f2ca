#pragma once

#include "accounts/web/LoginWebSignals.h"
#include "net/rest/AccessTokenProxy.h"

namespace CV::Framework::Login::Rest {

/// The web API's calls that come before a session with the game server. Each request signal gets exactly one
/// response signal; they are not paired, and come in the order in which the calls end.
class LoginProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(LoginProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;

  Task<> CreateGuest(Requests::CreateGuestRequest request);
  Task<> RegisterGuest(Requests::RegisterGuestUserRequest request);
  Task<> CreateCvUser(Requests::CreateCvUserRequest request);
  void LoginCvUser(const Requests::LoginCVUserRequest& request);
  void LoginFacebook(const Requests::LoginFBUserRequest& request);
  void LoginApple(const Requests::LoginAppleRequest& request);
  Task<> Login(HttpClient::Parameters parameters);
  Task<> ResetPassword(Requests::PasswordResetRequest request);
  Task<> RecoverUsername(Requests::UsernameRecoveryRequest request);
  Task<> QuerySuggestedRoom();
};

}  // namespace CV::Framework::Login::Rest
