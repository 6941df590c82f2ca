#pragma once

#include "framework/config/remoteconfig/IRemoteConfigManager.h"
#include "services/firebase/FirebaseCloudMessaging.h"

namespace CV::Framework::RemoteConfig::Firebase {

/// One of the service's values, as the remote config hands it out.
class ConfigValueAdapter final : public Core::IConfigValue {
 public:
  explicit ConfigValueAdapter(ConfigValue firebaseConfigValue) : _firebaseConfigValue(std::move(firebaseConfigValue)) {}

  bool BooleanValue() const override { return _firebaseConfigValue.BooleanValue(); }
  Bytes ByteArrayValue() const override { return _firebaseConfigValue.ByteArrayValue(); }
  double DoubleValue() const override { return _firebaseConfigValue.DoubleValue(); }
  std::int64_t LongValue() const override { return _firebaseConfigValue.LongValue(); }
  std::string StringValue() const override { return _firebaseConfigValue.StringValue; }
  ValueSource Source() const override { return _firebaseConfigValue.Source; }

 private:
  ConfigValue _firebaseConfigValue;
};

/// Remote config from Firebase. A push message can mark what is cached as stale, and the next fetch then bypasses it.
class FirebaseRemoteConfigManager final : public Object,
                                          public Core::IRemoteConfigManager,
                                          public IInitializable,
                                          public IDisposable {
 public:
  DESCRIBE_BASES(FirebaseRemoteConfigManager, Core::IRemoteConfigManager)
  static constexpr const char* Topic = "PUSH_RC";
  static constexpr const char* ConfigStateKey = "CONFIG_STATE";
  static constexpr const char* ConfigStaleState = "STALE";

  void Initialize() override;
  void Dispose() override;

  const ReactiveProperty<std::optional<bool>>& Initialized() const override { return _firebaseManager->Initialized(); }
  std::map<std::string, Core::ConfigValuePtr> AllValues() const override;
  Task<bool> ActivateAsync() override { return _service->Activate(); }
  Task<LastFetchStatus> FetchAsync() override;
  Task<LastFetchStatus> FetchAsync(Seconds cacheExpiration) override;
  Task<bool> FetchAndActivateAsync() override;
  std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const override;
  Core::ConfigValuePtr GetValue(const std::string& key) const override;
  Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults) override {
    return _service->SetDefaults(std::move(defaults));
  }

 private:
  Task<> OnMessagingInitialized(std::optional<bool> ready);
  void OnCloudMessageReceived(const CloudMessaging::Core::ICloudMessaging::Message& message);

  Inject<Framework::Firebase::Core::IFirebaseManager> _firebaseManager;
  Inject<IRemoteConfigService> _service;
  InjectOptional<CloudMessaging::Core::ICloudMessaging> _cloudMessaging;
  /// What `Initialize` subscribed to, which `Dispose` ends.
  Scope _subscriptions{this};
};

}  // namespace CV::Framework::RemoteConfig::Firebase

namespace CV::RemoteConfig {

/// Binds the remote config's manager under its interfaces; after Firebase's own services, and before the cloud
/// messaging.
struct RemoteConfigInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::RemoteConfig
