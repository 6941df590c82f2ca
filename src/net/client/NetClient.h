#pragma once

#include <memory>
#include <optional>

#include "framework/core/messages/NetMessagePool.h"
#include "net/client/IPlatformNetClient.h"
#include "net/client/MsgFormatter.h"
#include "net/codec/MsgFactory.h"
#include "net/connection/NetworkConfig.h"
#include "platform/container/Inject.h"
#include "platform/network/Uri.h"
#include "platform/tasks/Routine.h"

namespace Nio {
class NioClient;
}
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals

namespace CV::Framework::PlatformNetClient {

class INetClientFactory;
class NetworkRoutineManager;

/// The one object through which the application talks to the game server. It has a new connection for each Connect,
/// and delivers what that receives on the main thread, once a fixed tick. Subscriptions outlast connections.
class NetClient : public Object,
                  public INetClient,
                  public IPlatformNetClient,
                  public IFixedTickable,
                  public IDisposable {
 public:
  DESCRIBE_BASES(NetClient, INetClient, IPlatformNetClient)

  const Event<std::string>& DisconnectEvent() const override { return _disconnectEvent; }
  const Event<DisconnectReason>& Disconnected() const override { return _disconnected; }

  const std::string& ServerUrl() const override { return _serverUrl; }
  std::int32_t Port() const override { return _port; }
  bool IsConnected() const override;
  /// That of the current socket.
  std::optional<Uri> Url() const;
  /// Null before the first Connect.
  Nio::NioClient* Client() const { return _client.get(); }
  INetClientFactory& NetClientFactory() const { return *_netClientFactory; }

  void Connect(std::string serverUrl, std::int32_t port, Action callbackAfterMaxTries = nullptr) override;
  /// Replaces the facade by one that is not started yet.
  void CreateConnection(const std::shared_ptr<Nio::INetworkConfig>& config);
  void Disconnect(DisconnectReason reason) override;
  void Send(Nio::MsgPtr message) override;

  void FixedTick() override;
  void Dispose() override;

 protected:
  void OnInjected() override;

  Inject<ISignalSender> _signalSender;

 private:
  Nio::MsgPtr CreateMessage(std::int16_t id) override;
  NetMessageDispatcher<Nio::Msg>& Dispatcher() override { return _messageDispatcher; }

  Routine ConnectRoutine(int connectNumber, Action callbackAfterMaxTries);
  void CloseConnection();
  void OnMessageReceived(const Nio::Msg& message);
  void OnKicked(const Nio::Msg& message);
  void OnDropped(const Nio::Msg& message);

  Inject<INetClientFactory> _netClientFactory;
  Inject<NetworkRoutineManager> _networkRoutineManager;
  Inject<Nio::INetworkConfig> _networkConfig;

  NetMessageDispatcher<Nio::Msg> _messageDispatcher;
  /// Replaced at every connection, as the protocol's factory may be; made at once, so that handlers can prepare a
  /// message before the first one.
  std::optional<Network::Messaging::NetMessagePool<Nio::IMsgFactory>> _netMessagePool;
  MsgFormatter _msgFormatter;
  std::shared_ptr<Nio::NioClient> _client;
  bool _wasConnected = false;
  std::string _serverUrl;
  std::int32_t _port = 0;
  Event<std::string> _disconnectEvent;
  Event<DisconnectReason> _disconnected;
  Scope _receiving{this};
};

}  // namespace CV::Framework::PlatformNetClient
