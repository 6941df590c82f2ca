/*
 * Moves values through three maps: Fetch fills `_fetched`, Activate copies that to `_active`, and
 * AllValues lays `_active` over the defaults. Fetched values therefore stay out of sight until
 * Activate.
 */
#include "platform/outside/RemoteConfigService.h"

#include "platform/json/ConfigAsset.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Numbers.h"

namespace Platform {

bool ConfigValue::BooleanValue() const { return EqualsIgnoreCase(StringValue, "true") || StringValue == "1"; }
double ConfigValue::DoubleValue() const { return TryParse<double>(StringValue).value_or(0); }
std::int64_t ConfigValue::LongValue() const { return TryParse<std::int64_t>(StringValue).value_or(0); }

Task<> LocalRemoteConfigService::Fetch(Seconds cacheExpiration) {
  // Only a successful fetch sets the time, so a failed one can be retried at once. With an
  // expiration of 12 hours and a fetch at 08:00, a call at 19:00 does nothing and one at 20:00
  // fetches.
  if (_fetchedAt && Time::UtcNow() - *_fetchedAt < cacheExpiration) co_return;
  _status = LastFetchStatus::Pending;
  co_await NextFrame();

  _status = LastFetchStatus::Failure;
  const std::optional<Json> values = Reachable ? ReadConfigAsset("RemoteConfig") : std::nullopt;
  if (!values) throw std::runtime_error("The remote config service cannot be reached");
  _fetched.clear();
  for (const auto& [key, value] : values->Members())
    _fetched[key] = value.GetKind() == Json::Kind::Text ? value.AsText() : value.Dump();
  _fetchedAt = Time::UtcNow();
  _status = LastFetchStatus::Success;
}

// Compares the values that were in effect with the fetched ones, so a second call without a new
// fetch gives false.
Task<bool> LocalRemoteConfigService::Activate() { co_return std::exchange(_active, _fetched) != _fetched; }

Task<> LocalRemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
  _defaults = std::move(defaults);
  return {};
}

std::map<std::string, ConfigValue> LocalRemoteConfigService::AllValues() const {
  std::map<std::string, ConfigValue> values;
  for (const auto& [key, text] : _defaults) values[key] = {text, ValueSource::DefaultValue};
  for (const auto& [key, text] : _active) values[key] = {text, ValueSource::RemoteValue};
  return values;
}

}  // namespace Platform
