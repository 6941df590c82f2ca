/*
 * Holds the handlers of one type and calls them in the order they subscribed. While a delivery
 * runs, the list itself stays unchanged: additions and removals wait in two queues until the
 * outermost delivery ends. Handlers whose lifetime is over are skipped, and erased later.
 */
#include "framework/core/signals/Subscriptions.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::Core::Signals {
namespace {

auto IsHandler(const HandlerIdentity& identity) {
  return [&identity](const SignalHandler& handler) { return handler.Is(identity); };
}

}  // namespace

Subscriptions::Subscriptions(TypeId type) : _type(type) {}

void Subscriptions::Invoke(const void* delivered, const AnySignal* whole) {
  bool sawDeadHandler = false;
  ++_invocationDepth;
  for (const SignalHandler& handler : _handlers) {
    // Asked just before each call, since an earlier handler may have ended this one's lifetime.
    if (handler.IsAlive()) {
      Call(handler, delivered, whole);
    } else {
      sawDeadHandler = true;
    }
  }
  // A handler may send the same type again. The depth is then 2, and the inner delivery returns at
  // 1, because the outer loop still walks the list.
  if (--_invocationDepth > 0) return;
  if (sawDeadHandler) RemoveDeadHandlers();
  if (!_pendingAdd.empty() || !_pendingRemove.empty()) ProcessPendingChanges();
}

void Subscriptions::Call(const SignalHandler& handler, const void* delivered, const AnySignal* whole) const {
  // Nothing a handler throws may leave here: the others would miss the signal, and the depth would
  // never return to 0, leaving later changes queued.
  try {
    handler(delivered, whole);
  } catch (...) {
    CVLog::LogError(SignalsLogType::SignalDispatch, "Exception in signal {0} handler {1}: {2}", _type.FullName(),
                    handler.Name(), MessageOf(std::current_exception()));
  }
}

void Subscriptions::AddHandler(const SignalHandler& handler) {
  if (_invocationDepth > 0) {
    // The latest request wins: unsubscribing and then subscribing within one delivery leaves the
    // handler in place.
    std::erase(_pendingRemove, handler.Identity());
    _pendingAdd.push_back(handler);
    return;
  }
  // Also cleans up lists whose signal is seldom sent.
  RemoveDeadHandlers();
  if (std::ranges::any_of(_handlers, IsHandler(handler.Identity()))) {
    CVLog::LogWarning(SignalsLogType::SignalDispatch, "Duplicate subscription attempt to signal {0} by handler {1}",
                      _type.FullName(), handler.Name());
    return;
  }
  _handlers.push_back(handler);
}

void Subscriptions::RemoveHandler(const HandlerIdentity& identity) {
  if (_invocationDepth > 0) {
    // Cancels an addition still waiting; the queued removal deals with a handler already in the
    // list.
    std::erase_if(_pendingAdd, IsHandler(identity));
    _pendingRemove.push_back(identity);
    return;
  }
  std::erase_if(_handlers, IsHandler(identity));
}

void Subscriptions::ProcessPendingChanges() {
  // The depth is 0 by now, so these calls change the list directly instead of queueing again.
  for (const SignalHandler& handler : std::exchange(_pendingAdd, {})) AddHandler(handler);
  for (const HandlerIdentity& identity : std::exchange(_pendingRemove, {})) RemoveHandler(identity);
}

void Subscriptions::RemoveDeadHandlers() {
  std::erase_if(_handlers, [](const SignalHandler& handler) { return !handler.IsAlive(); });
}

}  // namespace CV::Framework::Core::Signals
