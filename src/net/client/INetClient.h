#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/messages/NetMessageDispatcher.h"
#include "net/codec/ValueMsg.h"
#include "platform/core/Event.h"

namespace CV::Framework::Network {

enum class DisconnectReason { Regular, Kicked, LoggedInOnAnotherDevice };
DESCRIBE_ENUM(DisconnectReason, Regular, Kicked, LoggedInOnAnotherDevice)

/// The game server, as the message handlers see it. Main thread only.
class INetClient {
 public:
  virtual ~INetClient() = default;

  /// The reason that the connection gives when it drops.
  virtual const Event<std::string>& DisconnectEvent() const = 0;
  virtual const Event<DisconnectReason>& Disconnected() const = 0;

  /// Without a connection the message is dropped.
  virtual void Send(Nio::MsgPtr message) = 0;

  /// A new message to fill and send. A command class that the protocol does not know under `id` keeps its own id.
  template <class T>
  std::shared_ptr<T> GetMessageFromPool(std::int16_t id) {
    if (auto known = std::dynamic_pointer_cast<T>(CreateMessage(id))) return known;
    if constexpr (Nio::IsValueMsg<T> || !std::is_default_constructible_v<T>) {
      return std::make_shared<T>(id);
    } else {
      return std::make_shared<T>();
    }
  }

  /// The method gets every message of this id, over every later connection too.
  template <class Owner, Method M>
  void Subscribe(std::int16_t id, Owner* owner, M method) {
    Dispatcher().Add(id, Messages::NetMessageDispatcher<Nio::Msg>::HandlerOf(owner, method));
  }

  template <class Owner, Method M>
  void Unsubscribe(std::int16_t id, const Owner* owner, M method) {
    Dispatcher().Remove(id, HandlerIdentity::Of(owner, method));
  }

 protected:
  /// What the protocol's factory makes for the id. It works before the first connection too.
  virtual Nio::MsgPtr CreateMessage(std::int16_t id) = 0;
  virtual Messages::NetMessageDispatcher<Nio::Msg>& Dispatcher() = 0;
};

}  // namespace CV::Framework::Network
