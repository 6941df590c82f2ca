#pragma once

// The states from the opening of the socket until the player signs out.

#include "accounts/login/states/ConnectionStateBehavior.h"

namespace CV::Framework::Facebook {
class IFacebookProxy;
}
namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::PlatformNetClient {
class IPlatformNetClient;
}
namespace CV::Framework::SharedUserConfigs {
struct LoginPropertyUserConfig;
}  // namespace CV::Framework::SharedUserConfigs

namespace CV::Framework::Login::PlatformClient::Messages::Sync {
struct LoginFailedSync;
struct LoginOkSync;
struct SwitchServerSync;
}  // namespace CV::Framework::Login::PlatformClient::Messages::Sync
namespace CV::Framework::Login::Login2::Providers {
class ISignInDataProvider;
}  // namespace CV::Framework::Login::Login2::Providers

namespace CV::Framework::Login::Login2 {
using PlatformClient::Messages::Sync::SwitchServerSync;

class LoginManager;

/// Opens the socket, and waits for the server to speak first.
class ConnectToGameServerStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override { Connect(); }
  void OnExit() override;

 private:
  void Connect();
  std::optional<RoomConfig> ChooseRoom() const;
  std::optional<RoomConfig> OverriddenRoom() const;
  void WatchSocket();
  void OnQueryLogin();
  void OnSwitchServer(const SwitchServerSync& sync);
  void OnConnectionFailed();
  void Finish(bool success, LoginTrigger trigger);

  Inject<PlatformNetClient::IPlatformNetClient> _netClient;
};

/// Watches the socket for all the states that need it.
class ConnectedToGameServerStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  void OnDisconnected(DisconnectReason reason);
  void OnSwitchServer(const SwitchServerSync& sync);

  Inject<PlatformNetClient::IPlatformNetClient> _netClient;
};

class QueryParamsStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  void OnEndParams();
};

class SignInGameServerStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  void OnLoginOk(const PlatformClient::Messages::Sync::LoginOkSync& sync);
  void OnLoginFailed(const PlatformClient::Messages::Sync::LoginFailedSync& sync);
  void OnLoaded();

  Inject<LoginManager> _loginManager;
  Inject<SharedUserConfigs::LoginPropertyUserConfig> _loginUserConfig;
};

/// Forgets the player once the server has answered, or can no longer answer.
class SignOutGameServerStateBehavior final : public ConnectionStateBehavior {
 public:
  void OnEntry() override;

 private:
  void SignOutLocally();

  Inject<PlatformNetClient::IPlatformNetClient> _netClient;
  Inject<Facebook::IFacebookProxy> _facebookProxy;
  Inject<Providers::ISignInDataProvider> _signInDataProvider;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
};

}  // namespace CV::Framework::Login::Login2
