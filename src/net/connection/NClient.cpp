/*
 * Starts and stops the connector, the reader and the ping timer around one point, and handles its
 * link and keepalive messages. The worker hands each message to the current state; `BasicState`
 * calls back into the client to set the connected flag, zero the ping count or send. `start` needs
 * the connector that `OnCreated` makes.
 */
#include "net/connection/NClient.h"

#include "net/codec/ValueMsg.h"
#include "net/connection/LogTypes.h"
#include "platform/network/ThreadTimer.h"

namespace Nio {

NClient::NClient(const std::string& name, ClientConfig config, std::shared_ptr<const IMsgFactory> factory)
    : NetworkPoint(0, std::move(factory), name + "-IQ"), clientConfig(std::move(config)) {
  CVLog::Log(LogType::Connection, "Starting {0}...", name);
}

NClient::~NClient() = default;

void NClient::OnCreated() {
  // `setState` looks the id up in this map, so the states must be there first.
  setStates(getStateMap());
  setState(getDefaultState());
  CVLog::Log(LogType::Connection, "Starting working threads...");
  CVLog::Log(LogType::Connection, "Starting connector...");
  connector = Make<Connector>(true, reader, *this, clientConfig);
}

StateMap NClient::getStateMap() { return {{AbstractState::LOADING, std::make_shared<BasicState>()}}; }

void NClient::start(int connectNumber, Action callbackAfterMaxTries) {
  reader.Start();
  // `send` drops messages while the point is broken, so nothing goes out until the flag is
  // cleared.
  setBroken(true);
  connector->start(connectNumber, std::move(callbackAfterMaxTries));
  const std::chrono::milliseconds period(MilliSecondsBetweenPings);
  _timer = std::make_unique<ThreadTimer>(period, Action(this, &NClient::createPingTask));
}

void NClient::stop() {
  _stopped = true;
  reader.Stop();
  connector->stop();
  if (_timer) _timer->Stop();
  setBroken(true);
  iq.stopAll();
}

void NClient::shutDown() {
  stop();
  joinWorker();
  _timer.reset();
}

void NClient::onConnect() {
  resetPing();
  _connected = true;
}

void NClient::onDisconnect(const std::string&) { _connected = false; }

void NClient::OnDestroy() {
  // The worker must have ended before the connection is closed below.
  shutDown();
  reader.OnDestroy();
  getConnection().close();
}

void NClient::resetPing() {
  const std::scoped_lock lock(mutex);
  ping = 0;
}

void BasicState::processMessage(NetworkPoint& np, const MsgPtr& m) {
  auto& client = dynamic_cast<NClient&>(np);
  if (m->id == LocalMsg::Disconnected) {
    client.onDisconnect(MessageAs<Msg::Str>(*m).value.value_or(""));
  } else if (m->id == LocalMsg::Connected) {
    client.onConnect();
  } else if (m->id == Msg::PING()->id) {
    client.resetPing();
    // This state allows no immediate send, so the PONG is queued, and the branch below sends it
    // when its turn comes.
    client.addMsg(Msg::PONG());
  } else if (m->id == Msg::PONG()->id) {
    client.send(*m);
  } else {
    AbstractState::processMessage(np, m);
  }
}

}  // namespace Nio
