#include "net/connection/GSConnection.h"

#include "net/codec/TimeUtils.h"
#include "net/codec/ValueMsg.h"
#include "net/connection/LogTypes.h"
#include "net/connection/TcpClient.h"

namespace Nio {
namespace {

constexpr std::int16_t IgnoredId = -1;
constexpr std::int64_t FileTicksPerMillisecond = 10'000;

/// The hundreds of nanoseconds since the year 1601 began.
std::int64_t FileTimeNow() {
  using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr std::chrono::sys_days start = std::chrono::January / 1 / 1601;
  return (std::chrono::floor<FileTicks>(Time::UtcNow()) - start).count();
}

std::int64_t MillisecondsSince(std::int64_t fileTime) {
  // Unsigned, because the server can echo any number.
  const auto ticks = static_cast<std::uint64_t>(FileTimeNow()) - static_cast<std::uint64_t>(fileTime);
  return static_cast<std::int64_t>(ticks) / FileTicksPerMillisecond;
}

}  // namespace

void PingTimes::Add(std::int32_t ping) {
  const std::scoped_lock lock(_mutex);
  if (_times.size() >= MaxStoredPingTimes) _times.pop_front();
  _times.push_back(ping);
}

std::optional<std::int32_t> PingTimes::TryDequeue() {
  const std::scoped_lock lock(_mutex);
  if (_times.empty()) return std::nullopt;
  const std::int32_t oldest = _times.front();
  _times.pop_front();
  return oldest;
}

std::vector<std::int32_t> PingTimes::ToVector() const {
  const std::scoped_lock lock(_mutex);
  return {_times.begin(), _times.end()};
}

class GSConnection::DefaultState final : public AbstractState {
 public:
  explicit DefaultState(GSConnection& owner) : _owner(owner) {}

  void processMessage(NetworkPoint&, const MsgPtr& msg) override { _owner.Process(msg); }

 private:
  GSConnection& _owner;
};

GSConnection::GSConnection(ClientConfig config, std::shared_ptr<const IMsgFactory> factory)
    : NClient("GSConnection", std::move(config), std::move(factory)) {
  printMsgToLog = false;
}

GSConnection::~GSConnection() { shutDown(); }

void GSConnection::OnCreated() {
  NClient::OnCreated();
  connector->setReconnectAtDisconnect(false);
}

StateMap GSConnection::getStateMap() { return {{AbstractState::FREE, std::make_shared<DefaultState>(*this)}}; }

void GSConnection::createPingTask() {
  // Asked first: the connector installs the socket before it mends the point, so a mended point has one.
  if (isBroken()) return;
  if (!getConnection().isConnected()) return setBroken(true);

  ++ping;
  Msg::LongM keepalive(clientConfig.C_PONG, FileTimeNow());
  sendMsg(keepalive);
  if (ping > clientConfig.NetworkConfig->ConnectionProblemLevelZeroSec) reportBroken("ping timeout");
}

void GSConnection::Process(const MsgPtr& msg) {
  if (msg->id == LocalMsg::Disconnected) return onDisconnect(MessageAs<Msg::Str>(*msg).value.value_or(""));
  if (msg->id == LocalMsg::Connected) {
    SessionPingLastTime = TimeUtils::currentTimeMillis();
    return onConnect();
  }

  const std::scoped_lock lock(mutex);
  if (msg->id == clientConfig.S_PING || msg->id == clientConfig.S_PONG) return OnKeepalive(MessageAs<Msg::LongM>(*msg));
  if (msg->id == IgnoredId) return;
  if (_listener) {
    _listener->AddMsg(msg);
  } else {
    _queue.push_back(msg);
  }
}

void GSConnection::OnKeepalive(const Msg::LongM& keepalive) {
  resetPing();
  SessionPingLastTime = TimeUtils::currentTimeMillis();
  if (keepalive.id == clientConfig.S_PING) {
    Msg::LongM answer(clientConfig.C_PING, keepalive.value);
    return sendMsg(answer);
  }

  const std::int64_t roundTrip = MillisecondsSince(keepalive.value);
  AddPing(static_cast<std::int32_t>(roundTrip));
  if (roundTrip >= 0 && clientConfig.NetworkConfig->SessionEnablePingInChat) {
    CVLog::LogWarning(LogType::Ping, "ping: {0}", roundTrip);
  }
}

void GSConnection::sendMsg(Msg& m) {
  const std::scoped_lock lock(mutex);
  if (m.id == clientConfig.C_CLOSE_CONNECTION) return Reconnect();
  if (isBroken()) return;
  try {
    getConnection().send(m, true);
  } catch (const IOException& error) {
    failSend(m, error);
  } catch (const EncodingException& error) {
    failEncoding(m, error);
  }
}

void GSConnection::Reconnect() {
  initingReconnect = true;
  try {
    _queue.clear();
    getConnection().close();
    startReconnecting();
    startConnector();
  } catch (...) {
    initingReconnect = false;
    throw;
  }
  initingReconnect = false;
}

void GSConnection::setListener(std::shared_ptr<IMsgProcessor> listener) {
  const std::scoped_lock lock(mutex);
  _listener = std::move(listener);
  for (const MsgPtr& early : std::exchange(_queue, {})) _listener->AddMsg(early);
}

void GSConnection::onDisconnect(const std::string& reason) {
  NClient::onDisconnect(reason);
  CVLog::Log(LogType::Connection, "Disconnected with reason {0}", reason);
  const std::scoped_lock lock(mutex);
  if (_listener && !_reconnecting) _listener->AddMsg(std::make_shared<Msg::Str>(clientConfig.ERR_DISCONNECTED, reason));
  disconnect();
}

void GSConnection::CloseSocket() {
  connector->closeAttempt();
  getConnection().close();
}

void GSConnection::stopConnector() {
  connector->setReconnectAtDisconnect(false);
  connector->stop();
}

void GSConnection::SetReconnecting(bool reconnecting) {
  connector->setReconnectAtDisconnect(reconnecting);
  _reconnecting = reconnecting;
}

std::optional<Uri> GSConnection::Url() {
  const TcpClient* channel = getConnection().getChannel();
  return channel != nullptr ? std::optional(channel->Url()) : std::nullopt;
}

}  // namespace Nio
