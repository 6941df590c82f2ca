/*
 * Holds the part that the platforms' managers share, which logs each change and stores it in an
 * observable property, and Android's reading of the id. Initialize ends in the platform's hook,
 * from which the reading starts.
 */
#include "services/tracking/AttManager.h"

#include "framework/core/logging/CVLog.h"
#include "platform/reflection/LogText.h"

using CV::Framework::Core::ApplicationInfo::AdvertisingIdInfo;

namespace CV::Framework::AppTrackingTransparency::Core::Managers {

void AttManager::Initialize() {
  CVLog::Log(Core::LogType::Att, LogLevel::Info, "AttManger initialize.");
  OnInitialize();
}

void AttManager::SetStatus(Core::AttStatus status) {
  _status = status;
  CVLog::Log(Core::LogType::Att, LogLevel::Info, "AuthorizationStatus: {0}", status);
}

void AttManager::SetIdentifierForAdvertising(std::optional<std::string> identifier) {
  // Worked out before the move, which leaves the parameter's text unspecified. Absent and empty
  // both count as unknown and log an empty text.
  const bool known = identifier && !identifier->empty();
  _identifier = std::move(identifier);
  // Logs are uploaded, so the id itself stays out of them.
  CVLog::Log(Core::LogType::Att, LogLevel::Info, "IDFA: {0}", known ? SecretMask : "");
}

}  // namespace CV::Framework::AppTrackingTransparency::Core::Managers

namespace CV::Framework::AppTrackingTransparency {

Task<> Android::Managers::AndroidAttManager::ReadIdentifier() {
  // Initialize does not wait for this, so the property stays empty until the provider answers.
  const AdvertisingIdInfo info = co_await _provider->Request();
  if (!info.TrackingEnabled) CVLog::LogError(Core::LogType::Att, "Android IDFA error: {0}", info.ErrorMessage);
  SetIdentifierForAdvertising(info.AdvertisingId);
}

}  // namespace CV::Framework::AppTrackingTransparency
