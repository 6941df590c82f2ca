#pragma once

#include <cstdint>
#include <optional>

#include "accounts/login/ConnectionConfig.h"
#include "accounts/login/GameConfig.h"
#include "accounts/login/ILoginModel.h"
#include "accounts/login/LoginFailedReason.h"
#include "accounts/login/WebInfo.h"
#include "net/client/INetClient.h"
#include "platform/container/Inject.h"
#include "platform/core/Object.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}

namespace CV::Framework::Login::Login2 {

/// What the states of the login flow hand on to each other.
class LoginModel final : public Object, public ILoginModel {
 public:
  DESCRIBE_BASES(LoginModel, ILoginModel)

  std::int32_t ConnectedPort() const override { return ActivePort; }
  bool IsUpdateRequired() const override { return UpdateRequired; }

  /// Brings the record up to date with the credentials that the web client holds, and gives it.
  const Login::Domain::WebInfo& TakeCredentials(const HttpClient::WebAuthInfo& webAuthInfo);

  Inject<IConnectionConfig> ConnectionConfig;
  std::optional<Login::Login2::GameConfig> GameConfig;
  std::optional<Login::Domain::WebInfo> WebInfo;
  /// A port; 0 when the web API has suggested none.
  std::int32_t SuggestedRoom = 0;
  std::int32_t ActivePort = 0;
  bool FastReconnecting = false;
  Network::DisconnectReason DisconnectReason = Network::DisconnectReason::Regular;
  std::optional<Login::LoginFailedReason> LoginFailedReason;
  /// The server has asked for a move to another room, so the next fast reconnect waits for nobody.
  bool ForceConnect = false;
  /// The server asks for a newer game: the login stays where it is, behind the update dialog.
  bool UpdateRequired = false;
};

}  // namespace CV::Framework::Login::Login2
