#pragma once

// What the device's system says of the game's notifications, and the way to its screen where the player changes that.

#include <memory>
#include <string_view>

#include "platform/reflection/Describe.h"

namespace CV::Framework::Settings {

/// The system's own say on notifications.
class IDeviceSettingsAdapter {
 public:
  virtual ~IDeviceSettingsAdapter() = default;
  virtual bool IsNotificationPermitted() const = 0;
  virtual void OpenNotificationSettings() = 0;
};

/// Asks the app's Java class on Android. A call that fails is logged, and counts as a refusal.
class AndroidDeviceSettingsAdapter final : public IDeviceSettingsAdapter {
 public:
  DESCRIBE_BASES(AndroidDeviceSettingsAdapter, IDeviceSettingsAdapter)

  static constexpr std::string_view PackageName = "com.cv.settings.Settings";

  bool IsNotificationPermitted() const override;
  void OpenNotificationSettings() override;
};

/// For a system that has no such permission: it answers without asking anyone.
class DefaultDeviceSettingsAdapter final : public IDeviceSettingsAdapter {
 public:
  DESCRIBE_BASES(DefaultDeviceSettingsAdapter, IDeviceSettingsAdapter)
  bool IsNotificationPermitted() const override { return true; }
  void OpenNotificationSettings() override {}
};

/// Hands out a new adapter of the system that the game is built for: Android's on Android, the default one on a
/// desktop, which has no Java class to ask.
class DeviceSettingsAdapterFactory {
 public:
  virtual ~DeviceSettingsAdapterFactory() = default;
  virtual std::unique_ptr<IDeviceSettingsAdapter> GetDeviceSettingsAdapter() const;
};

}  // namespace CV::Framework::Settings
