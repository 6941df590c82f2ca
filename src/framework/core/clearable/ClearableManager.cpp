/*
 * Subscribes to ClearSignal once its dependencies are injected, clears the services on each
 * signal, and ends the subscription on Dispose.
 */
#include "framework/core/clearable/ClearableManager.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/signals/SignalBus.h"

namespace CV::Framework::Clearable {

void ClearableManager::Dispose() { _listening.End(); }

void ClearableManager::OnInjected() {
  _signalSubscriber->Subscribe<Signals::ClearSignal>(_listening, this, &ClearableManager::ClearAll);
}

void ClearableManager::ClearAll() {
  for (const auto& clearable : _clearables.Get()) {
    // The try is inside the loop, so a service that throws does not keep the later ones from being
    // cleared.
    try {
      clearable->Clear();
    } catch (const std::exception& error) {
      CVLog::Log(Clearable::LogType::ClearableSystem, error.what());
    }
  }
}

}  // namespace CV::Framework::Clearable
