#pragma once

// The states from the start of an attempt until the web API knows who the player is.

#include "accounts/login/states/ConnectionStateBehavior.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}
namespace CV::Framework::Facebook {
class IFacebookProxy;
}
namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::RemoteConfig::Core {
class IRemoteConfigManager;
}

namespace CV::Framework::Login::Rest::Response {
struct LoginResponse;
}  // namespace CV::Framework::Login::Rest::Response
namespace CV::Framework::Login::Login2::Providers {
class ILoginProvider;
class ISignInDataProvider;
}  // namespace CV::Framework::Login::Login2::Providers

namespace CV::Framework::Login::Login2 {

using Providers::ISignInDataProvider;
class LoginManager;

/// Sees to it that a device on which nobody is signed in has no Facebook user either.
class InitializationStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override { Run(); }

 private:
  Task<> Run();
  Task<> LogOutOfFacebook();

  Inject<ISignInDataProvider> _signInDataProvider;
  Inject<Facebook::IFacebookProxy> _facebookProxy;
};

/// Goes on after 30 seconds at most, with or without the remote config.
class FetchRemoteConfigStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override { Run(); }

 private:
  Task<> Run();
  static Task<bool> Succeeds(Task<> step);

  InjectOptional<RemoteConfig::Core::IRemoteConfigManager> _remoteConfigManager;
};

class CheckForStoredLoginCredentialsStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  Inject<ISignInDataProvider> _signInDataProvider;
  Inject<LoginManager> _loginManager;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

/// Signs in with the stored record.
class LoginWebStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  void OnLoginResponse(const Rest::Response::LoginResponse& response);

  Inject<ISignInDataProvider> _signInDataProvider;
};

/// Rests until the player has signed in by one of the login methods.
class WaitForSignInStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;
  void OnExit() override { ActivateProviders(false); }

 private:
  void ActivateProviders(bool active);

  InjectAll<Providers::ILoginProvider> _loginProviders;
};

class SaveLoginCredentialsStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  Inject<CV::Framework::Core::PersistenceData::IPersistenceDataService> _dataService;
  Inject<LoginManager> _loginManager;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

}  // namespace CV::Framework::Login::Login2
