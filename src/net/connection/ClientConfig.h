#pragma once

#include <memory>

#include "net/codec/Protocol.h"
#include "net/connection/IWebSocket.h"
#include "net/connection/NetworkConfig.h"
#include "platform/tasks/Routine.h"

namespace Nio {

/// Hosts the connection's routines on the main thread.
class IRoutineManager {
 public:
  virtual ~IRoutineManager() = default;

  /// Runs the routine up to its first wait.
  virtual RoutineHandle StartRoutine(Routine routine) = 0;
  virtual Wait WaitForSeconds(float seconds) = 0;
};

/// What a connection works with, and the ids that mean something to it.
struct ClientConfig {
  std::shared_ptr<INetworkConfig> NetworkConfig;
  std::shared_ptr<IRoutineManager> RoutineManager;
  std::shared_ptr<IWebSocketFactory> WebSocketFactory;

  /// The answer to S_PING.
  std::int16_t C_PING = Protocol::C_PING;
  /// The client's own keepalive, which S_PONG answers.
  std::int16_t C_PONG = Protocol::C_PONG;
  std::int16_t S_PING = Protocol::S_PING;
  std::int16_t S_PONG = Protocol::S_PONG;
  std::int16_t C_QUIT = Protocol::C_QUIT;
  /// Never sent: it makes the connection reconnect.
  std::int16_t C_CLOSE_CONNECTION = Protocol::C_CLOSE_CONNECTION;
  std::int16_t ERR_DISCONNECTED = Protocol::ERR_DISCONNECTED;
  std::int16_t ERR_APPLET_DESTROYED = Protocol::ERR_APPLET_DESTROYED;
};

}  // namespace Nio
