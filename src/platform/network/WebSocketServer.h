#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/network/Tls.h"
#include "platform/network/WebSocket.h"

class QWebSocketServer;

namespace Platform {

/// Accepts WebSocket connections on the loopback address, for the local server and for tests. Its sockets are the
/// client's own class, which is how Traffic knows what is in flight between the two.
class WebSocketServer final : public Object {
 public:
  /// Speaks wss with an identity, and ws without. Port 0 is any free one. Throws `std::runtime_error` when it cannot
  /// listen.
  explicit WebSocketServer(const std::string& subprotocol, const std::optional<Tls::Identity>& identity = {},
                           int port = 0);
  ~WebSocketServer() override;

  int Port() const;

  /// With an open socket, which is cut unless a handler keeps it.
  Event<std::shared_ptr<WebSocket>> Accepted;

 private:
  void AcceptPending();

  std::unique_ptr<QWebSocketServer> _server;
};

}  // namespace Platform
