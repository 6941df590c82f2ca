#pragma once

#include <cstdint>
#include <unordered_map>

#include "framework/core/signals/Subscriptions.h"

namespace CV::Framework::Network::Messages {

/// Delivers wire messages to the handlers of their id, by the rules of the buses. A message that is not of the class
/// that a handler takes is logged as that handler's exception.
template <class TNetworkMessage>
class NetMessageDispatcher {
 public:
  /// The handler to add for a method that takes one class of wire message.
  template <class Owner, Method M>
  static SignalHandler HandlerOf(Owner* owner, M method) {
    return SignalHandler::Of<Subscribed<void, M>, TNetworkMessage>(owner, method);
  }

  void Dispatch(std::int32_t id, const TNetworkMessage& message) {
    const auto list = _subscriptions.find(id);
    if (list != _subscriptions.end()) list->second.Invoke(&message, nullptr);
  }

  /// `handler` must take what it is given as a TNetworkMessage, as those from HandlerOf do.
  void Add(std::int16_t id, const SignalHandler& handler) {
    _subscriptions.try_emplace(id, TypeId::Of<TNetworkMessage>()).first->second.AddHandler(handler);
  }

  void Remove(std::int16_t id, const HandlerIdentity& identity) {
    const auto list = _subscriptions.find(id);
    if (list != _subscriptions.end()) list->second.RemoveHandler(identity);
  }

 private:
  std::unordered_map<std::int32_t, Subscriptions> _subscriptions;
};

}  // namespace CV::Framework::Network::Messages
