#include "services/attribution/AppsFlyerInitializer.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/shared/UserSignals.h"
#include "platform/json/ConfigAsset.h"
#include "platform/outside/AttributionService.h"
#include "services/notifications/NotificationAdapters.h"

namespace CV::Framework::Appsflyer {

void AppsFlyerInitializer::Initialize() {
  _signalSubscriber->Subscribe(this, &AppsFlyerInitializer::OnUserIdentified);
  if (_autoInitEnabled) Init("");
}

void AppsFlyerInitializer::Dispose() { _signalSubscriber->Unsubscribe(this, &AppsFlyerInitializer::OnUserIdentified); }

void AppsFlyerInitializer::Init(std::string deviceId) {
  const auto config = LoadConfigAsset<AppsFlyerConfig>(ConfigPath);
  if (!config) return CVLog::LogError(LogType::AppsFlyer, "The attribution's config {} is missing", ConfigPath);
  if (!deviceId.empty()) _attribution->SetAdditionalData({{std::string(CustomerIdParameterName), deviceId}});
  _attribution->SetIsDebug(config->IsDebug);
  // This game has no deep-link handler, so both ways set the service up with the key and the app alone.
  if (config->IsDeepLinkingAvailable) _attribution->SetAppInviteOneLinkId(config->OneLinkId);
  _attribution->InitSdk(config->DevKey, config->AppId);
  _attribution->StartSdk();
}

void AppsFlyerInitializer::OnUserIdentified(const UserIdentifiedSignal& signal) {
  _attribution->SetCustomerUserId(std::to_string(signal.UserId));
}

}  // namespace CV::Framework::Appsflyer

namespace CV::Framework::AppsflyerOneSignalIntegration::Integrators {

void AppsflyerOneSignalIntegrator::OnInjected() { _initializer->SetAutoInitEnabled(false); }

void AppsflyerOneSignalIntegrator::Initialize() {
  if (!_pushFactory) return _initializer->Init("");
  // Attribution names the device by its push id, so it waits for no other adapter.
  const auto adapter = std::dynamic_pointer_cast<Notifications::Adapters::Remote::OneSignalNotificationAdapter>(
      _pushFactory->GetAdapter());
  if (!adapter) return;
  _initializer->Init(adapter->GetOneSignalUserId());
}

}  // namespace CV::Framework::AppsflyerOneSignalIntegration::Integrators
