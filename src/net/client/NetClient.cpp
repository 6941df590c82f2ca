/*
 * Runs the connection to the game server from the main thread. Connect stores the address,
 * replaces the facade and starts a routine that waits for the socket and then signals success or
 * failure. FixedTick either reports a lost connection or empties the receive queue, whose messages
 * reach OnMessageReceived and from there the subscribed handlers, except for two ids that are
 * handled here. _wasConnected links the two paths: the routine sets it, and the tick clears it
 * when it reports the loss.
 */
#include "net/client/NetClient.h"

#include "framework/core/messages/Message.h"
#include "framework/core/signals/SignalBus.h"
#include "net/client/NetClientFactory.h"
#include "net/client/NetworkRoutineManager.h"
#include "net/codec/SBatchMsg.h"
#include "net/connection/ConnectionSignals.h"
#include "net/connection/LogTypes.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::PlatformNetClient {

using Nio::Msg;

void NetClient::OnInjected() {
  _netMessagePool.emplace(_netClientFactory->GetMessageFactory());
  _receiving.Renew();
  // One subscription serves all connections, because the receiver belongs to the factory and not
  // to a facade.
  _netClientFactory->GetMessageReceiver().MessageReceivedEvent().Subscribe(
      _receiving, [this](const Msg& message) { OnMessageReceived(message); });
}

bool NetClient::IsConnected() const { return _client && _client->Sender().isConnected(); }

std::optional<Uri> NetClient::Url() const { return _client ? _client->Sender().Url() : std::nullopt; }

// CreateConnection and the routine both read the shared config, so the address and port are
// written first. An exception from the body is logged and does not reach the caller.
void NetClient::Connect(std::string serverUrl, std::int32_t port, Action callbackAfterMaxTries) try {
  _networkConfig->Address = std::move(serverUrl);
  _networkConfig->Port = port;
  CreateConnection(_networkConfig.Shared());
  _networkRoutineManager->StartRoutine(
      ConnectRoutine(_networkConfig->MaxReconnectAttempts, std::move(callbackAfterMaxTries)));
} catch (...) {
  EngineLog::Exception(std::current_exception());
}

void NetClient::CreateConnection(const std::shared_ptr<Nio::INetworkConfig>& config) {
  // A ConnectRoutine still waiting for the previous connection uses _client, so it has to end
  // before that is replaced.
  _networkRoutineManager->StopAllRoutine();
  _serverUrl = config->Address;
  _port = config->Port;
  // The old connection's worker uses the processor that the new one is about to get.
  if (_client) _client->Sender().shutDown();
  _client = _netClientFactory->GetClient(config);
  _msgFormatter.AddToProtocol(_netClientFactory->GetConstants());
  _msgFormatter.AddToProtocol(_netClientFactory->GetCommonConstants());
  _netMessagePool.emplace(_netClientFactory->GetMessageFactory());
  Nio::SBatchMsg::SetMsgFactory(_netClientFactory->GetMessageFactory());
}

Routine NetClient::ConnectRoutine(int connectNumber, Action callbackAfterMaxTries) {
  co_await _client->StartConnection(connectNumber, std::move(callbackAfterMaxTries));
  // An attempt that has stalled has used up the time limit already.
  const Seconds limit(_networkConfig->ConnectionTimeLimit);
  // After a timeout the && skips the wait, and the attempt counts as failed at once. Otherwise the
  // routine resumes as soon as the socket is up, or when the limit has passed.
  _wasConnected = !_client->Sender().HasTimedOut() && co_await WaitUntil([this] { return IsConnected(); }, limit);

  // Whoever hears the signal may connect elsewhere.
  const ConnectionSucceededSignal address{.ServerUrl = _serverUrl, .Port = _port};
  if (_wasConnected) {
    _signalSender->Send(address);
  } else {
    EngineLog::Error("Disc");
    // Closes without raising Disconnected; a failed attempt is told by the signal alone.
    CloseConnection();
    EngineLog::Error("_wasConnected");
    _signalSender->SendEmpty<ConnectionFailedSignal>();
  }
  CVLog::Log(NetworkLogType::NetClient, LogLevel::Info, "Connect to server = {0}:{1};", address.ServerUrl,
             address.Port);
}

void NetClient::Disconnect(DisconnectReason reason) {
  CVLog::Log(NetworkLogType::NetClient, LogLevel::Info, "Disconnect.");
  if (_client) CloseConnection();
  _networkRoutineManager->StopAllRoutine();
  // Raised last, since a handler may call Connect, and stopping the routines after that would end
  // the new attempt.
  _disconnected.Raise(reason);
}

void NetClient::CloseConnection() {
  _client->Sender().disconnect();
  _client->Sender().CloseSocket();
}

void NetClient::Send(Nio::MsgPtr message) {
  if (IsConnected()) _client->SendMsg(*message);
}

Nio::MsgPtr NetClient::CreateMessage(std::int16_t id) { return _netMessagePool->GetMessage(id); }

void NetClient::FixedTick() {
  // The tick that finds the loss polls nothing, so Disconnected is heard before any messages still
  // in the queue. Those follow from the next tick on, as polling needs no connection.
  if (_wasConnected && !IsConnected()) {
    _wasConnected = false;
    _disconnected.Raise(DisconnectReason::Regular);
  } else {
    _netClientFactory->GetMessageReceiver().PollEvents();
  }
}

void NetClient::Dispose() {
  CVLog::Log(NetworkLogType::NetClient, LogLevel::Info, "[Client]Dispose Net Client.");
  // Works before the first Connect too, as Disconnect checks for a null client.
  Disconnect(DisconnectReason::Regular);
  _receiving.End();
}

void NetClient::OnMessageReceived(const Msg& message) {
  switch (message.id) {
    case Nio::Protocol::S_PLZ_DIE:
      return OnKicked(message);
    case Nio::Protocol::ERR_DISCONNECTED:
      return OnDropped(message);
    default:
      return _messageDispatcher.Dispatch(message.id, message);
  }
}

void NetClient::OnKicked(const Msg& message) {
  const auto* kicked = dynamic_cast<const Msg::Bool*>(&message);
  if (kicked == nullptr) {
    return CVLog::LogWarning(LogType::Connection, "Message {0} came as a {1}", message.id, Nio::ClassNameOf(message));
  }
  Disconnect(kicked->value ? DisconnectReason::Kicked : DisconnectReason::LoggedInOnAnotherDevice);
}

// Passes on the server's text, or an empty string if there is none. It neither closes the
// connection nor raises Disconnected.
void NetClient::OnDropped(const Msg& message) {
  const auto* reason = dynamic_cast<const Msg::Str*>(&message);
  if (reason == nullptr) {
    throw std::runtime_error(
        fmt::format("Uncorrected Disconnect message type{0}, must be Msg.Str", Nio::ClassNameOf(message)));
  }
  _disconnectEvent.Raise(reason->value.value_or(""));
}

}  // namespace CV::Framework::PlatformNetClient
