/*
 * Declares the clearing of cached credentials as an interface and its implementation, so callers
 * can depend on the interface alone.
 */
#pragma once

#include "platform/container/Inject.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::Login::Login2::Providers {
class ISignInDataProvider;
}  // namespace CV::Framework::Login::Login2::Providers
namespace CV::Framework::Login::Login2 {
class LoginModel;
}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::Users::AccountRemoval {

/// Forgets who signed in on this device.
class ISignOutManager {
 public:
  virtual ~ISignOutManager() = default;
  virtual void ClearCachedCredentials() = 0;
};

// Keeps no credentials itself: it clears what the three injected objects hold, and the stored
// guest, which it reaches through static calls. A new place that caches a sign-in needs its own
// clearing step here.
class FrameworkSignOutManager final : public Object, public ISignOutManager {
 public:
  DESCRIBE_BASES(FrameworkSignOutManager, ISignOutManager)
  void ClearCachedCredentials() override;

 private:
  Inject<Login::Login2::LoginModel> _loginModel;
  Inject<Login::Login2::Providers::ISignInDataProvider> _signInDataProvider;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

}  // namespace CV::Framework::Users::AccountRemoval
