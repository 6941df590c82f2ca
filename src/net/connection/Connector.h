#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "net/connection/ClientConfig.h"

namespace Nio {

class MsgReader;
class NetworkPoint;
class TcpClient;

/// The routine that opens a point's socket, and repeats a failed attempt. It never reconnects after a drop.
/// `stop`, `IsAlive` and `setReconnectAtDisconnect` are for any thread.
class Connector final : public Object {
 public:
  Connector(bool reconnectAtDisconnect, MsgReader& reader, NetworkPoint& context, const ClientConfig& clientConfig);

  /// A numeric address for the host. Throws when the lookup fails.
  static std::optional<std::string> GetIPAddress(const std::string& host);

  /// The first attempt is under way when this returns, unless the address cannot be resolved. A negative number of
  /// attempts means no limit.
  void start(int connectNumber, Action callbackAfterMaxTries);
  /// No further attempt is made. One that is under way may still succeed.
  void stop() { _stop = true; }
  /// Makes the attempt that is under way fail.
  void closeAttempt();
  void OnDestroy() { stop(); }

  bool IsAlive() const { return !_stop; }
  bool IsConnecting() const { return _isConnecting; }
  /// The latest attempt has neither connected nor failed within the time limit.
  bool HasTimedOut() const { return _hasTimedOut; }
  void setReconnectAtDisconnect(bool reconnect) { _reconnectAtDisconnect = reconnect; }

 private:
  Routine runConnector(int connectNumber, Action callbackAfterMaxTries);
  bool ResolveAddress();
  Routine Attempt(std::shared_ptr<TcpClient> channel);
  void Install(std::shared_ptr<TcpClient> channel);
  Routine WaitToRetry();

  MsgReader& _reader;
  NetworkPoint& _context;
  const ClientConfig& _clientConfig;
  std::atomic<bool> _reconnectAtDisconnect;
  std::atomic<bool> _stop = true;
  bool _isConnecting = false;
  bool _hasTimedOut = false;
  std::weak_ptr<TcpClient> _attempt;
};

}  // namespace Nio
