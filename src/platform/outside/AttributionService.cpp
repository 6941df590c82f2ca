#include "platform/outside/AttributionService.h"

#include "platform/core/EngineLog.h"

namespace Platform {

void LocalAttributionService::InitSdk(const std::string& /*devKey*/, const std::string& appId) { AppId = appId; }

void LocalAttributionService::StartSdk() {
  ++Starts;
  // The key is a credential of the attribution service's: it is never logged.
  EngineLog::Info(fmt::format("Attribution for {} has started here, and reports to nobody", AppId.value_or("no app")));
}

}  // namespace Platform
