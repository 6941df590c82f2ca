#pragma once

#include <cstdint>
#include <string>

#include "net/client/INetClient.h"

namespace CV::Framework::PlatformNetClient {

/// The game server, as the login flow sees it. Main thread only.
class IPlatformNetClient {
 public:
  virtual ~IPlatformNetClient() = default;

  /// The reason that the connection gives when it drops.
  virtual const Event<std::string>& DisconnectEvent() const = 0;
  /// Raised by every Disconnect, by a kick, and once when a connection that had come up is found to be down.
  virtual const Event<DisconnectReason>& Disconnected() const = 0;

  /// Those of the latest Connect.
  virtual const std::string& ServerUrl() const = 0;
  virtual std::int32_t Port() const = 0;
  virtual bool IsConnected() const = 0;

  /// Returns at once; a ConnectionSucceededSignal or a ConnectionFailedSignal follows.
  virtual void Connect(std::string serverUrl, std::int32_t port, Action callbackAfterMaxTries = nullptr) = 0;
  virtual void Disconnect(DisconnectReason reason) = 0;
};

}  // namespace CV::Framework::PlatformNetClient
