/*
 * Turns the device client's answer, or its failure, into an AdvertisingIdInfo. Request makes a
 * single read through ReadId, which turns a std::exception into an empty optional, and both flags
 * of the result follow from that optional.
 */
#include "framework/core/application/AdvertisingIdProvider.h"

#include "framework/core/logging/CVLog.h"
#include "platform/outside/AdvertisingIdClient.h"
#include "platform/reflection/LogText.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Core::ApplicationInfo {

// The optional is tested before it is dereferenced, and an id of nothing but white space counts as
// none.
bool AdvertisingIdInfo::Retrieved() const { return AdvertisingId && !IsBlank(*AdvertisingId) && ErrorMessage.empty(); }

std::string AdvertisingIdInfo::ToString() const {
  return fmt::format("SupportedByPlatform: '{}', AdvertisingId: '{}', TrackingEnabled: '{}', ErrorMessage: '{}'",
                     SupportedByPlatform ? "True" : "False", AdvertisingId, TrackingEnabled ? "True" : "False",
                     ErrorMessage);
}

Task<AdvertisingIdInfo> AdvertisingIdProvider::Request() {
  const std::optional<std::string> id = ReadId();
  // Logs are uploaded, so the id itself stays out of them.
  CVLog::Log(LogType::Advertising, "Advertising ID: {0}", id ? SecretMask : "");
  // ErrorMessage stays empty even after a failed read, which shows here only as no id and both
  // flags false.
  return FromResult(
      AdvertisingIdInfo{.SupportedByPlatform = id.has_value(), .AdvertisingId = id, .TrackingEnabled = id.has_value()});
}

std::optional<std::string> AdvertisingIdProvider::ReadId() {
  try {
    return _client->GetId();
  } catch (const std::exception& error) {
    CVLog::LogError(LogType::Advertising, "Error while getting Android advertising ID: {0}", error.what());
    return std::nullopt;
  }
}

}  // namespace CV::Framework::Core::ApplicationInfo
