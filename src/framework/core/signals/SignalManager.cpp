/*
 * Joins the parts of the bus: a signal is logged if wanted, then dispatched, while subscriptions
 * go to the dispatcher and reuse to the pool.
 */
#include "framework/core/signals/SignalManager.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/messages/LogFormatterResolver.h"
#include "platform/container/Container.h"

namespace CV::Framework::Core::Signals {

void SignalManager::Send(const AnySignal& signal) {
  // Checked first, so that no text is built when this log type is off. Logging before the dispatch
  // also puts a signal ahead of those its handlers send.
  if (CVLog::IsLogIncluded(SignalsLogType::SignalDispatch)) {
    // Without a text the signal goes unlogged but is still delivered.
    if (const auto text = _logFormatterResolver->Resolve(signal)) {
      CVLog::Log(SignalsLogType::SignalDispatch, "Signal: " + *text);
    }
  }
  _signalDispatcher.Dispatch(signal);
}

void SignalManager::Dispose() { _signalPool.Clear(); }

SignalPool& SignalManager::Pool() { return _signalPool; }

void SignalManager::AddHandler(TypeId type, const SignalHandler& handler) { _signalDispatcher.Add(type, handler); }

void SignalManager::RemoveHandler(TypeId type, const HandlerIdentity& identity) {
  _signalDispatcher.Remove(type, identity);
}

void SignalInstaller::InstallBindings(Container& container) { container.Bind<SignalManager>().NonLazy(); }

}  // namespace CV::Framework::Core::Signals
