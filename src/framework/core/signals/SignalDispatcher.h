#pragma once

#include <unordered_map>

#include "framework/core/signals/Subscriptions.h"

namespace CV::Framework::Core::Signals {

/// Delivers a signal to the subscribers of its interfaces, then of its own type, then of its base classes.
class SignalDispatcher {
 public:
  void Dispatch(const AnySignal& signal);
  void Add(TypeId type, const SignalHandler& handler);
  void Remove(TypeId type, const HandlerIdentity& identity);

 private:
  // Lists are never removed, and keep their addresses when a handler subscribes to a new type.
  std::unordered_map<TypeId, Subscriptions> _subscriptions;
};

}  // namespace CV::Framework::Core::Signals
