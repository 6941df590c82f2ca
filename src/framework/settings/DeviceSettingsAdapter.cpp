/*
 * Puts the notification questions to the app's Java class, and chooses the adapter for the
 * platform of the build. Both calls catch standard exceptions and log them, so the settings
 * service needs no handling of its own.
 */
#include "framework/settings/DeviceSettingsAdapter.h"

#include <exception>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/core/EngineLog.h"
#include "platform/outside/JavaClass.h"

namespace CV::Framework::Settings {
namespace {

// Java methods are found by these names at run time. Renaming one on the Java side still compiles
// here, and shows only as a logged failure.
constexpr const char* IsNotificationPermittedMethod = "isNotificationPermitted";
constexpr const char* OpenAppSettingsMethod = "openAppSettings";

void LogFailure(const std::exception& exception) { EngineLog::Error(std::string("ERROR parsed:") + exception.what()); }

}  // namespace

bool AndroidDeviceSettingsAdapter::IsNotificationPermitted() const {
  try {
    return JavaClass(std::string(PackageName)).CallStaticBoolean(IsNotificationPermittedMethod);
  } catch (const std::exception& exception) {
    LogFailure(exception);
    return false;
  }
}

void AndroidDeviceSettingsAdapter::OpenNotificationSettings() {
  try {
    JavaClass(std::string(PackageName)).CallStaticVoid(OpenAppSettingsMethod);
  } catch (const std::exception& exception) {
    // The caller is not told that the screen did not open.
    LogFailure(exception);
  }
}

// The choice falls at compile time, and the caller owns the adapter.
std::unique_ptr<IDeviceSettingsAdapter> DeviceSettingsAdapterFactory::GetDeviceSettingsAdapter() const {
#ifdef __ANDROID__
  return std::make_unique<AndroidDeviceSettingsAdapter>();
#else
  return std::make_unique<DefaultDeviceSettingsAdapter>();
#endif
}

}  // namespace CV::Framework::Settings
