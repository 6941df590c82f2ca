#pragma once

#include "accounts/providers/LoginProvider.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::HttpClient {
class IRestConfig;
}

namespace CV::Framework::Login::Login2::Providers {

struct CvLoginCredentials {
  /// A name or an e-mail address.
  std::string Login;
  std::string Password;
};

struct CvRegInfo {
  std::string Username;
  std::string Email;
  std::string Password;
  bool SubscribedForNewsletter = false;
};

/// The server's answer to a guest that registers: the new encrypted password, or what went wrong.
struct GuestRegistration {
  bool Success = false;
  std::string EncryptedPassword;
  std::optional<HttpClient::Rest::ErrorInfo> ErrorInfo;
};

/// Signs in, or up, with an account of our own.
class CvLoginProvider final : public LoginProvider,
                              public ISignUpProvider<CvRegInfo>,
                              public ISignInProvider<CvLoginCredentials> {
 public:
  DESCRIBE_BASES(CvLoginProvider, LoginProvider)
  CvLoginProvider() : LoginProvider(Login2::Providers::LoginMethod::Corvane) {}

  void SignUp(CvRegInfo regInfo) override;
  void SignIn(CvLoginCredentials credentials) override;
  void RegisterGuest(std::string email, std::string password, bool subscribedForNewsletter);

  Event<GuestRegistration> RegisterGuestResult;

 private:
  void OnInitialize() override;
  Task<> OnUserCreated(Framework::Rest::Response::CreateCvUserResponse response);
  /// The reply to a sign-up does not name the new id. Throws if it cannot be had.
  Task<std::int64_t> LookUpUserId(std::string name, std::string accessToken);

  Inject<HttpClient::IRestConfig> _restConfig;
  std::string _signUpName;
};

}  // namespace CV::Framework::Login::Login2::Providers
