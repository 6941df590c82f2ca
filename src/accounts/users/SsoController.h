/*
 * Offers sign-out from Facebook and Apple behind one interface, with a result that tells success
 * from failure. The default implementation does its work at once and returns tasks that are
 * already finished, so awaiting them costs no wait.
 */
#pragma once

#include <cstdint>
#include <string>

#include "accounts/facebook/FacebookProxy.h"

namespace CV::Framework::Users::Common {

struct SsoSignOutResult {
  static SsoSignOutResult CreateSuccessfulResult() { return {.Success = true}; }
  static SsoSignOutResult CreateFailedResult(std::string errorMessage, std::int64_t errorCode) {
    // Success is not named here and so keeps its default of false.
    return {.ErrorCode = errorCode, .ErrorMessage = std::move(errorMessage)};
  }

  bool Success = false;
  std::int64_t ErrorCode = 0;
  std::string ErrorMessage;
};

/// Signs the device out of the single-sign-on providers.
class ISsoController {
 public:
  virtual ~ISsoController() = default;
  virtual Task<SsoSignOutResult> SignOutFacebook() = 0;
  virtual Task<SsoSignOutResult> SignOutApple() = 0;
};

class DefaultSsoController final : public Object, public ISsoController {
 public:
  DESCRIBE_BASES(DefaultSsoController, ISsoController)

  Task<SsoSignOutResult> SignOutFacebook() override {
    // Nothing is read back from the logout, so the result is a success whatever state the Facebook
    // session was in.
    _facebookProxy->Logout();
    return FromResult(SsoSignOutResult::CreateSuccessfulResult());
  }

  /// Apple has no sign-out.
  Task<SsoSignOutResult> SignOutApple() override { return FromResult(SsoSignOutResult::CreateSuccessfulResult()); }

 private:
  Inject<Facebook::IFacebookProxy> _facebookProxy;
};

}  // namespace CV::Framework::Users::Common
