/*
 * Takes each adapter object once and starts it on the shared subscriber.
 */
#include "services/analytics/AnalyticsManager.h"

#include "framework/core/logging/CVLog.h"

namespace CV::Framework::Analytics {

void AnalyticsManager::RegisterAdapter(std::shared_ptr<IAnalyticsAdapter> adapter) {
  // The set compares pointers, so a second object of the same class is accepted.
  if (!_adapters.insert(adapter).second) {
    return CVLog::LogWarning(LogType::AnalyticsSystem, "adapter is already registered");
  }
  adapter->Init(*_signalSubscriber);
}

}  // namespace CV::Framework::Analytics
