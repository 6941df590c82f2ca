#pragma once

#include <vector>

#include "framework/core/signals/SignalHandler.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core::Signals {

enum class SignalsLogType { SignalDispatch };
DESCRIBE_ENUM(SignalsLogType, SignalDispatch)

/// The handlers of one signal type, each at most once.
///
/// Changes that are asked for during a delivery wait until the outermost delivery has ended. A handler whose owner is
/// gone is never called, though, and one that throws does not keep the others from being called.
class Subscriptions {
 public:
  explicit Subscriptions(TypeId type);

  void Invoke(const void* delivered, const AnySignal* whole);
  void AddHandler(const SignalHandler& handler);
  void RemoveHandler(const HandlerIdentity& identity);

 private:
  void Call(const SignalHandler& handler, const void* delivered, const AnySignal* whole) const;
  void ProcessPendingChanges();
  void RemoveDeadHandlers();

  TypeId _type;
  std::vector<SignalHandler> _handlers;
  std::vector<SignalHandler> _pendingAdd;
  std::vector<HandlerIdentity> _pendingRemove;
  int _invocationDepth = 0;
};

}  // namespace CV::Framework::Core::Signals
