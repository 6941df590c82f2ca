/*
 * Keeps one subscription list per type and passes a signal to the list of each type it can be seen
 * as.
 */
#include "framework/core/signals/SignalDispatcher.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/signals/AnySignal.h"
#include "platform/core/OrderedMap.h"

namespace CV::Framework::Core::Signals {

void SignalDispatcher::Dispatch(const AnySignal& signal) {
  try {
    for (const SignalType::Base& base : signal.Type().DeliveryOrder) {
      // Each list gets the address of its own base part, because its handlers cast the pointer
      // straight to that type.
      if (Subscriptions* list = Find(_subscriptions, base.Type)) list->Invoke(signal.AddressAs(base), &signal);
    }
  } catch (const std::exception& error) {
    // Handler exceptions are already caught in Subscriptions. One that gets here ends the delivery
    // to the remaining types, but not the sender.
    CVLog::LogError(SignalsLogType::SignalDispatch, "Signal dispatch exception: {0}", error.what());
  }
}

void SignalDispatcher::Add(TypeId type, const SignalHandler& handler) {
  // The second argument constructs a new list; an existing one is kept.
  _subscriptions.try_emplace(type, type).first->second.AddHandler(handler);
}

void SignalDispatcher::Remove(TypeId type, const HandlerIdentity& identity) {
  if (Subscriptions* list = Find(_subscriptions, type)) list->RemoveHandler(identity);
}

}  // namespace CV::Framework::Core::Signals
