#pragma once

#include <map>
#include <memory>

#include "framework/core/Namespaces.h"
#include "platform/core/EngineLog.h"
#include "platform/json/JsonMapping.h"
#include "platform/outside/RemoteConfigService.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/text/Strings.h"

namespace CV::Framework::RemoteConfig::Core {

enum class LogType { RemoteConfig };
DESCRIBE_ENUM(LogType, RemoteConfig)

/// One value of the remote config, read as each kind of value. What it is not reads as false or 0.
class IConfigValue {
 public:
  virtual ~IConfigValue() = default;
  virtual bool BooleanValue() const = 0;
  virtual Bytes ByteArrayValue() const = 0;
  virtual double DoubleValue() const = 0;
  virtual std::int64_t LongValue() const = 0;
  virtual std::string StringValue() const = 0;
  virtual ValueSource Source() const = 0;
};

using ConfigValuePtr = std::shared_ptr<const IConfigValue>;

/// Values by key that can be changed without a new version of the game. They are fetched, and take effect when they
/// are activated. Its tasks fail with the service's errors.
class IRemoteConfigManager {
 public:
  virtual ~IRemoteConfigManager() = default;

  /// Without a value until it is known whether the service can be used.
  virtual const ReactiveProperty<std::optional<bool>>& Initialized() const = 0;
  virtual std::map<std::string, ConfigValuePtr> AllValues() const = 0;
  virtual Task<bool> ActivateAsync() = 0;
  /// Uses the service's cache, unless a push message has marked it as stale.
  virtual Task<LastFetchStatus> FetchAsync() = 0;
  virtual Task<LastFetchStatus> FetchAsync(Seconds cacheExpiration) = 0;
  virtual Task<bool> FetchAndActivateAsync() = 0;
  virtual std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const = 0;
  virtual ConfigValuePtr GetValue(const std::string& key) const = 0;
  virtual Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults) = 0;

  /// The value as a described record. Nothing if it is blank or, after an error line, unreadable.
  template <class T>
  std::optional<T> Deserialize(const std::string& key) const {
    const std::string text = GetValue(key)->StringValue();
    try {
      if (!IsBlank(text)) return FromJson<std::optional<T>>(Json::Parse(text));
    } catch (const JsonError& error) {
      EngineLog::Error(fmt::format("Failed to deserialize key '{0}' value to type '{1}': {2}", key,
                                   TypeId::Of<T>().FullName(), error.what()));
    }
    return std::nullopt;
  }
};

}  // namespace CV::Framework::RemoteConfig::Core
