#include "services/analytics/AnalyticsManager.h"

#include "framework/core/logging/CVLog.h"
#include "platform/outside/AttributionService.h"
#include "services/analytics/NetworkMessageTransmitter.h"

namespace CV::Framework::Analytics {

void AnalyticsManager::RegisterAdapter(std::shared_ptr<IAnalyticsAdapter> adapter) {
  if (!_adapters.insert(adapter).second) {
    return CVLog::LogWarning(LogType::AnalyticsSystem, "adapter is already registered");
  }
  adapter->Init(*_signalSubscriber);
}

void InstallAnalytics(Container& container) {
  UserSession::InstallUserSessionAnalytics(container);
  container.Bind<LocalAttributionService>();
  container.Bind<AnalyticsManager>().NonLazy();
}

}  // namespace CV::Framework::Analytics
