#pragma once

#include "accounts/providers/LoginProvider.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login
namespace CV::Framework::Facebook {
class IFacebookProxy;
}
namespace CV::Framework::HttpClient {
class WebAuthInfo;
}

namespace CV::Framework::Login::Login2::Providers {

struct FbLoginCredentials {};

namespace Facebook {

/// Signs in with Facebook or, for a player who is signed in already, links it to the account.
class FbLoginProvider final : public LoginProvider, public ISignInProvider<FbLoginCredentials> {
 public:
  DESCRIBE_BASES(FbLoginProvider, LoginProvider)
  FbLoginProvider() : LoginProvider(Login2::Providers::LoginMethod::Facebook) {}

  void SignIn(FbLoginCredentials) override { Authorize(); }

 private:
  Task<> Authorize();
  /// Empty when nobody is signed in.
  std::string AccountToLink() const;

  Inject<CV::Framework::Facebook::IFacebookProxy> _facebookProxy;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Inject<SharedModels::Login::ISharedLoginModel> _sharedLoginModel;
};

}  // namespace Facebook
}  // namespace CV::Framework::Login::Login2::Providers
