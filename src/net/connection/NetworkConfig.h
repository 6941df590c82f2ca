#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflection/Describe.h"

namespace Nio {

/// The settings of the game server's connection. Times are in seconds, unless their names say otherwise.
struct NetworkConfig {
  DESCRIBE(NetworkConfig, (),
           (EnableSSL, ProxyAddress, ProxyPort, ProxyAddressNoSSL, ProxyPortNoSSL, SocketConnectionTimeoutMs,
            ConnectionProblemLevelZeroSec, ReconnectInterval, MaxReconnectAttempts, ConnectionTimeLimit,
            SessionEnablePingInChat, WsTemplate, OverrideWsTemplate, OverridenWsTemplate))
  static constexpr std::string_view AssetAddress = "Configs/CV PlatformNetClient/NetworkConfig";

  // Reserved. Encryption comes from a wss template, and ConnectionTimeLimit bounds the connect.
  bool EnableSSL = false;
  std::optional<std::string> ProxyAddress;
  std::int32_t ProxyPort = 0;
  std::optional<std::string> ProxyAddressNoSSL;
  std::int32_t ProxyPortNoSSL = 0;
  std::int32_t SocketConnectionTimeoutMs = 50000;

  /// More unanswered keepalives than this break the link.
  std::int32_t ConnectionProblemLevelZeroSec = 5;
  std::int32_t ReconnectInterval = 10;
  /// -1 for no limit.
  std::int32_t MaxReconnectAttempts = -1;
  /// Bounds each attempt, and the wait for a connection after the first attempt has failed.
  float ConnectionTimeLimit = 10;
  /// Logs each round-trip time.
  bool SessionEnablePingInChat = false;

  std::string WsTemplate = "wss://gateway.plumtide.example/<game_server>/<game_port>";
  bool OverrideWsTemplate = false;
  std::string OverridenWsTemplate = "ws://<game_server>:<game_port>";

  /// Set at each connect, and replaced by its numeric form once that is known.
  std::string Address;
  std::int32_t Port = 0;
};

using INetworkConfig = NetworkConfig;

}  // namespace Nio
