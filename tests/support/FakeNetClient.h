/*
 * Replaces the network at both ends: a test passes incoming messages to Receive, which dispatches
 * them to the registered handlers, and finds outgoing ones in Sent, in order. The two disconnect
 * events are raised only when the test raises them.
 */
#pragma once

#include <memory>
#include <vector>

#include "net/client/INetClient.h"
#include "net/codec/MsgFactory.h"
#include "platform/reflection/Describe.h"

namespace Testing {

/// Stands in for the game server in tests of handlers: `Services->BindInstance(Make<FakeNetClient>())`.
class FakeNetClient final : public CV::Framework::Network::INetClient {
 public:
  using DisconnectReason = CV::Framework::Network::DisconnectReason;
  DESCRIBE_BASES(FakeNetClient, INetClient)

  explicit FakeNetClient(std::shared_ptr<Nio::IMsgFactory> factory = std::make_shared<Nio::MsgFactory>())
      : _factory(std::move(factory)) {}

  void Receive(const Nio::Msg& message) { _dispatcher.Dispatch(message.getId(), message); }

  const Platform::Event<std::string>& DisconnectEvent() const override { return Dropped; }
  const Platform::Event<DisconnectReason>& Disconnected() const override { return Ended; }
  void Send(Nio::MsgPtr message) override { Sent.push_back(std::move(message)); }

  std::vector<Nio::MsgPtr> Sent;
  Platform::Event<std::string> Dropped;
  Platform::Event<DisconnectReason> Ended;

 private:
  using MsgDispatcher = CV::Framework::Network::Messages::NetMessageDispatcher<Nio::Msg>;

  // Messages come from the factory given to the constructor, so a test can supply one of its own.
  Nio::MsgPtr CreateMessage(std::int16_t id) override { return _factory->create(id); }
  // The base class gets the same dispatcher that Receive uses, which is how handlers registered
  // through the client see the test's messages.
  MsgDispatcher& Dispatcher() override { return _dispatcher; }

  std::shared_ptr<Nio::IMsgFactory> _factory;
  MsgDispatcher _dispatcher;
};

}  // namespace Testing
