#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "net/connection/IMsgProcessor.h"
#include "net/connection/NClient.h"

namespace Nio {

/// The latest round-trip times in milliseconds, oldest first. For any thread.
class PingTimes {
 public:
  static constexpr std::size_t MaxStoredPingTimes = 8;

  void Add(std::int32_t ping);
  std::optional<std::int32_t> TryDequeue();
  std::vector<std::int32_t> ToVector() const;

 private:
  mutable std::mutex _mutex;
  std::deque<std::int32_t> _times;
};

/// The live connection to the game server. It keeps the link alive, notices when it is not, and hands every other
/// message to one listener. Any disconnect stops it for good.
class GSConnection final : public NClient {
 public:
  GSConnection(ClientConfig config, std::shared_ptr<const IMsgFactory> factory);
  ~GSConnection() override;

  /// Encodes and writes the message before it returns, or drops it if the link is broken. For any thread, except
  /// with C_CLOSE_CONNECTION, which is not sent but reconnects.
  void sendMsg(Msg& m);
  /// The listener first gets what has arrived so far, in order.
  void setListener(std::shared_ptr<IMsgProcessor> listener);
  /// Leaves the socket open.
  void disconnect() { stop(); }
  void onDisconnect(const std::string& reason) override;
  /// Closes the socket, also one that is still connecting.
  void CloseSocket();

  void startConnector() { connector->start(-1, nullptr); }
  /// No further attempt is made.
  void stopConnector();
  void startReconnecting() { SetReconnecting(true); }
  void stopReconnecting() { SetReconnecting(false); }

  bool IsConnecting() const { return connector->IsConnecting(); }
  bool HasTimedOut() const { return connector->HasTimedOut(); }
  bool IsBusy() const { return connector->IsAlive() && isBroken(); }
  std::optional<Uri> Url();

  void AddPing(std::int32_t roundTrip) { LatestPingTimes.Add(roundTrip); }

  PingTimes LatestPingTimes;
  /// Unix time in milliseconds of the connect, or of the server's latest keepalive or answer to one.
  std::atomic<std::int64_t> SessionPingLastTime = 0;

 private:
  class DefaultState;

  void OnCreated() override;
  void createPingTask() override;
  int getDefaultState() const override { return AbstractState::FREE; }
  StateMap getStateMap() override;

  void Process(const MsgPtr& msg);
  void OnKeepalive(const Msg::LongM& keepalive);
  void Reconnect();
  void SetReconnecting(bool reconnecting);

  // Both are guarded by the point's lock.
  std::shared_ptr<IMsgProcessor> _listener;
  std::vector<MsgPtr> _queue;
  /// A drop that was asked for is not reported.
  std::atomic<bool> _reconnecting = false;
};

}  // namespace Nio
