#pragma once

#include "accounts/providers/LoginProvider.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::SignInApple {
class ISignInAppleProxy;
}

namespace CV::Framework::Login::Login2::Providers {

struct AppleLoginCredentials {};

namespace Apple {

class AppleLoginProvider final : public LoginProvider, public ISignInProvider<AppleLoginCredentials> {
 public:
  DESCRIBE_BASES(AppleLoginProvider, LoginProvider)
  AppleLoginProvider() : LoginProvider(Login2::Providers::LoginMethod::Apple) {}

  void SignIn(AppleLoginCredentials) override { Authorize(); }

 private:
  Task<> Authorize();

  Inject<SignInApple::ISignInAppleProxy> _signInAppleProxy;
};

}  // namespace Apple
}  // namespace CV::Framework::Login::Login2::Providers
