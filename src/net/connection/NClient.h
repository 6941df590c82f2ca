#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "net/connection/Connector.h"
#include "net/connection/MsgReader.h"
#include "net/connection/NetworkPoint.h"

namespace Platform {
class ThreadTimer;
}

namespace Nio {

/// A point with one connection to a server: it owns the connector, the reader and the keepalive timer. It is started
/// once; a stopped client is replaced. A class that derives from it calls `shutDown` in its destructor.
class NClient : public NetworkPoint {
 public:
  static constexpr int MilliSecondsBetweenPings = 1000;

  ~NClient() override;

  void start(int connectNumber, Action callbackAfterMaxTries);
  /// For any thread, the client's own too. It leaves the socket open.
  void stop();
  /// Stops the client and waits until its threads have ended. Main thread only.
  void shutDown();

  void onConnect() override;
  void onDisconnect(const std::string& reason) override;
  void OnDestroy() override;

  /// For any thread.
  bool isConnected() const { return _connected && !_stopped; }
  void resetPing();

 protected:
  NClient(const std::string& name, ClientConfig config, std::shared_ptr<const IMsgFactory> factory);

  void OnCreated() override;

  /// Runs on the timer's thread: at the start, and then every second.
  virtual void createPingTask() = 0;
  virtual int getDefaultState() const { return AbstractState::LOADING; }
  virtual StateMap getStateMap();

  const ClientConfig clientConfig;
  MsgReader reader;
  std::shared_ptr<Connector> connector;
  /// Keepalives that have had no answer.
  std::atomic<int> ping = 0;

 private:
  std::unique_ptr<ThreadTimer> _timer;
  std::atomic<bool> _connected = false;
  std::atomic<bool> _stopped = false;
};

/// The state of a plain client: it follows the link, and answers the keepalive marker.
class BasicState final : public AbstractState {
 public:
  using AbstractState::AbstractState;

  void processMessage(NetworkPoint& np, const MsgPtr& m) override;
};

}  // namespace Nio
