#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Bytes.h"
#include "platform/reflection/Describe.h"
#include "platform/tasks/Task.h"

namespace Platform {

enum class ValueSource { StaticValue, RemoteValue, DefaultValue };
enum class LastFetchStatus { Success, Failure, Pending };

/// A value is a text, which can be read as other things. What it is not reads as false or 0.
struct ConfigValue {
  bool BooleanValue() const;
  Bytes ByteArrayValue() const { return ToBytes(StringValue); }
  double DoubleValue() const;
  std::int64_t LongValue() const;

  std::string StringValue;
  ValueSource Source = ValueSource::StaticValue;
};

/// The outside service that holds remote configuration.
class IRemoteConfigService {
 public:
  static constexpr Seconds DefaultCacheExpiration = 12h;

  virtual ~IRemoteConfigService() = default;
  /// Asks the service only if what it last gave is at least this old.
  virtual Task<> Fetch(Seconds cacheExpiration) = 0;
  virtual LastFetchStatus FetchStatus() const = 0;
  /// Whether there were new values to put into effect.
  virtual Task<bool> Activate() = 0;
  virtual Task<> SetDefaults(std::map<std::string, std::string> defaults) = 0;
  virtual std::map<std::string, ConfigValue> AllValues() const = 0;
};

/// Stands in for it, with the config asset "RemoteConfig" as the service's side.
class LocalRemoteConfigService final : public Object, public IRemoteConfigService {
 public:
  DESCRIBE_BASES(LocalRemoteConfigService, IRemoteConfigService)

  Task<> Fetch(Seconds cacheExpiration) override;
  LastFetchStatus FetchStatus() const override { return _status; }
  Task<bool> Activate() override;
  Task<> SetDefaults(std::map<std::string, std::string> defaults) override;
  std::map<std::string, ConfigValue> AllValues() const override;

  /// Off, fetching fails.
  bool Reachable = true;

 private:
  std::map<std::string, std::string> _defaults;
  std::map<std::string, std::string> _fetched;
  std::map<std::string, std::string> _active;
  std::optional<UtcTime> _fetchedAt;
  LastFetchStatus _status = LastFetchStatus::Pending;
};

}  // namespace Platform
