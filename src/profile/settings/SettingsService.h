#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}

namespace Plumtide::Services::Settings {

class PTDSettingsServiceModel;

/// The system's own say on notifications.
class IDeviceSettingsAdapter {
 public:
  virtual ~IDeviceSettingsAdapter() = default;
  virtual bool IsNotificationPermitted() const = 0;
  virtual void OpenNotificationSettings() = 0;
};

/// For a system that has no such permission.
class DefaultDeviceSettingsAdapter final : public IDeviceSettingsAdapter {
 public:
  DESCRIBE_BASES(DefaultDeviceSettingsAdapter, IDeviceSettingsAdapter)
  bool IsNotificationPermitted() const override { return true; }
  void OpenNotificationSettings() override {}
};

/// Changes the settings, and keeps them on the device.
class ISettingsService {
 public:
  virtual ~ISettingsService() = default;
  virtual void SetMusicActive(bool isActive) = 0;
  virtual void SetSoundActive(bool isActive) = 0;
  /// Only opens the system's settings, if they say otherwise. The model follows when the game is resumed.
  virtual void SetNotificationsActive(bool isActive) = 0;
  virtual void SetLanguageCode(std::string languageCode) = 0;
};

class IPTDSettingsService : public ISettingsService {
 public:
  DESCRIBE_BASES(IPTDSettingsService, ISettingsService)
  virtual void SetAnimationsEnabled(bool isEnabled) = 0;
};

class PTDSettingsService final : public Object, public IPTDSettingsService {
 public:
  DESCRIBE_BASES(PTDSettingsService, IPTDSettingsService)
  /// In megabytes.
  static constexpr int MinimumMemoryForAnimations = 1024;

  static bool AreAnimationsRecommended();

  void SetMusicActive(bool isActive) override;
  void SetSoundActive(bool isActive) override;
  void SetNotificationsActive(bool isActive) override;
  void SetLanguageCode(std::string languageCode) override;
  void SetAnimationsEnabled(bool isEnabled) override;

 private:
  void OnInjected() override;
  void OnResumed();
  void Save();

  Inject<CV::Framework::Core::PersistenceData::IPersistenceDataService> _persistenceData;
  Inject<PTDSettingsServiceModel> _model;
  Inject<IDeviceSettingsAdapter> _deviceSettings;
};

void InstallSettings(Container& container);

}  // namespace Plumtide::Services::Settings
