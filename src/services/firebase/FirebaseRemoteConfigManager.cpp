#include "services/firebase/FirebaseRemoteConfigManager.h"

#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "platform/core/OrderedMap.h"
#include "platform/storage/Preferences.h"

namespace CV::Framework::RemoteConfig::Firebase {

void FirebaseRemoteConfigManager::Initialize() {
  if (!_cloudMessaging) return;
  _cloudMessaging->Initialized().Subscribe(_subscriptions,
                                           [this](std::optional<bool> ready) { OnMessagingInitialized(ready); });
}

void FirebaseRemoteConfigManager::Dispose() {
  // A push message that comes while the topic is being left marks nothing any more.
  _subscriptions.End();
  if (_cloudMessaging && *_cloudMessaging->Initialized() == true) _cloudMessaging->UnsubscribeAsync(Topic);
}

Task<> FirebaseRemoteConfigManager::OnMessagingInitialized(std::optional<bool> ready) {
  if (ready != true) co_return;
  const Lifetime subscribing = _subscriptions;
  co_await _cloudMessaging->SubscribeAsync(Topic);
  if (!subscribing.IsAlive()) co_return;
  _cloudMessaging->MessageReceived.Subscribe(
      _subscriptions,
      [this](const CloudMessaging::Core::ICloudMessaging::Message& message) { OnCloudMessageReceived(message); });
}

void FirebaseRemoteConfigManager::OnCloudMessageReceived(
    const CloudMessaging::Core::ICloudMessaging::Message& message) {
  if (!message.Data) return CVLog::Log(Core::LogType::RemoteConfig, "Received message data is empty");
  if (const std::string* state = Find(*message.Data, ConfigStateKey)) Preferences::SetString(ConfigStateKey, *state);
}

Task<LastFetchStatus> FirebaseRemoteConfigManager::FetchAsync() {
  const bool stale = Preferences::GetString(ConfigStateKey) == ConfigStaleState;
  const LastFetchStatus status = co_await FetchAsync(stale ? 0s : IRemoteConfigService::DefaultCacheExpiration);
  if (stale) Preferences::SetString(ConfigStateKey, "");
  co_return status;
}

Task<LastFetchStatus> FirebaseRemoteConfigManager::FetchAsync(Seconds cacheExpiration) {
  co_await _service->Fetch(cacheExpiration);
  co_return _service->FetchStatus();
}

Task<bool> FirebaseRemoteConfigManager::FetchAndActivateAsync() {
  co_await FetchAsync(IRemoteConfigService::DefaultCacheExpiration);
  co_return co_await ActivateAsync();
}

std::map<std::string, Core::ConfigValuePtr> FirebaseRemoteConfigManager::AllValues() const {
  std::map<std::string, Core::ConfigValuePtr> values;
  for (auto& [key, value] : _service->AllValues()) values.emplace(key, std::make_shared<ConfigValueAdapter>(value));
  return values;
}

Core::ConfigValuePtr FirebaseRemoteConfigManager::GetValue(const std::string& key) const {
  auto values = _service->AllValues();
  return std::make_shared<ConfigValueAdapter>(std::move(values[key]));
}

std::vector<std::string> FirebaseRemoteConfigManager::GetKeysByPrefix(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : _service->AllValues()) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

}  // namespace CV::Framework::RemoteConfig::Firebase

namespace CV::RemoteConfig {

void RemoteConfigInstaller::InstallBindings(Container& container) {
  container.Bind<Framework::RemoteConfig::Firebase::FirebaseRemoteConfigManager>();
}

}  // namespace CV::RemoteConfig
