/*
 * Hides the choice of socket library behind a factory, so that callers deal only with IWebSocket.
 * What they receive is a monitor that forwards nearly everything to the adapter inside it and adds
 * its own work to Connect and Close.
 */
#pragma once

#include "framework/core/Namespaces.h"
#include "net/connection/IWebSocket.h"
#include "net/connection/NetworkState.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals

namespace CV::Framework::PlatformNetClient {

// A new value needs its own case in CreateAdapter, which otherwise throws `std::out_of_range`.
enum class WebSocketLibrary { WebSocketLib, AltHttp };

}  // namespace CV::Framework::PlatformNetClient

namespace CV::Framework::PlatformNetClient::Extras {

/// Makes the game's sockets. Binding a WebSocketLibrary chooses their kind.
class WebSocketFactory final : public Object, public Nio::IWebSocketFactory {
 public:
  DESCRIBE_BASES(WebSocketFactory, Nio::IWebSocketFactory)

  std::shared_ptr<Nio::IWebSocket> Create(const Uri& url) override;

 private:
  // Gives the bare adapter, which does not react to network changes; Create adds that.
  std::shared_ptr<Nio::IWebSocket> CreateAdapter(const Uri& url) const;

  // With nothing bound, CreateAdapter falls back to WebSocketLib.
  InjectOptional<WebSocketLibrary> _forcedLibrary;
  // Shared with each adapter, which uses it to signal a disconnect.
  Inject<ISignalSender> _signalSender;
};

}  // namespace CV::Framework::PlatformNetClient::Extras

namespace CV::Framework::PlatformNetClient {

/// Closes a socket when the device leaves the network that it was opened on, which would otherwise go unnoticed
/// until the keepalive gives up.
class WebSocketWithNetStateMonitor final : public Object, public Nio::IWebSocket {
 public:
  // The pointer must not be null, since the forwarding methods dereference it unchecked.
  explicit WebSocketWithNetStateMonitor(std::shared_ptr<IWebSocket> webSocketImplementation)
      : _socket(std::move(webSocketImplementation)) {}

  void Connect() override;
  void Close() override;

  // The events are the inner socket's own, so a subscription made through this wrapper is held
  // there and can be made before Connect.
  const Uri& Url() const override { return _socket->Url(); }
  bool IsConnected() const override { return _socket->IsConnected(); }
  std::optional<std::string> Error() const override { return _socket->Error(); }
  const Event<>& ConnectedEvent() const override { return _socket->ConnectedEvent(); }
  const Event<std::uint16_t, std::string>& DisconnectedEvent() const override { return _socket->DisconnectedEvent(); }
  const Event<Bytes>& BinaryReceivedEvent() const override { return _socket->BinaryReceivedEvent(); }
  const Event<std::string>& MessageReceivedEvent() const override { return _socket->MessageReceivedEvent(); }
  const Event<std::string>& ErrorEvent() const override { return _socket->ErrorEvent(); }
  void Send(ByteView buffer) override { _socket->Send(buffer); }
  std::optional<Bytes> Recv() override { return _socket->Recv(); }
  void FlushMessages() override { _socket->FlushMessages(); }

 private:
  void OnNetworkStateChanged(NetworkState::NetState newState);

  const std::shared_ptr<IWebSocket> _socket;
  // The last state seen. Connect overwrites it with the current one, and a change away from
  // Undefined never closes the socket.
  NetworkState::NetState _previousNetState = NetworkState::NetState::Undefined;
};

}  // namespace CV::Framework::PlatformNetClient
