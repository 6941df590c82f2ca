#pragma once

// The player's settings on this device: music, sound, notifications and language. They are kept in a file of the
// data folder, never on the server, and the rest of the program observes them through the model.

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "framework/settings/DeviceSettingsAdapter.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}

namespace CV::Framework::Settings {

/// What is stored, written whole on every save.
struct SettingsServiceData {
  static constexpr std::string_view StoredName = "CV.Framework.Settings.SettingsServiceData";
  bool MusicActive = true;
  bool SoundActive = true;
  bool NotificationsActive = true;
  std::string LanguageCode;
  DESCRIBE(SettingsServiceData, (), (MusicActive, SoundActive, NotificationsActive, LanguageCode))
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

/// Music, sound and notifications on, and the device's language, until the stored settings are read.
class SettingsServiceModel : public virtual ISettingsServiceModel {
 public:
  DESCRIBE_BASES(SettingsServiceModel, ISettingsServiceModel)

  SettingsServiceModel();

  const ReactiveProperty<bool>& MusicActive() const override { return _musicActive; }
  const ReactiveProperty<bool>& SoundActive() const override { return _soundActive; }
  const ReactiveProperty<bool>& NotificationsActive() const override { return _notificationsActive; }
  const ReactiveProperty<std::string>& LanguageCode() const override { return _languageCode; }

  /// The two-letter code of the device's language.
  static std::string GetDefaultLanguageCode();

 private:
  friend class SettingsService;

  void Init(const SettingsServiceData& data);

  ReactiveProperty<bool> _musicActive{true};
  ReactiveProperty<bool> _soundActive{true};
  ReactiveProperty<bool> _notificationsActive{true};
  ReactiveProperty<std::string> _languageCode;
};

/// Reads the stored settings into the model when it is made, and stores them at each change and each time the game
/// is resumed, when notifications take the system's word again.
class SettingsService : public Object, public virtual ISettingsService, public IDisposable {
 public:
  DESCRIBE_BASES(SettingsService, ISettingsService)

  void SetMusicActive(bool isActive) override;
  void SetSoundActive(bool isActive) override;
  void SetNotificationsActive(bool isActive) override;
  void SetLanguageCode(std::string languageCode) override;
  /// Stops following the game's pauses.
  void Dispose() override { _pauseSubscription.End(); }

 protected:
  void OnInjected() override;

  Inject<Core::PersistenceData::IPersistenceDataService> _persistenceData;

 private:
  void OnResumed();
  void Save();

  Inject<SettingsServiceModel> _model;
  Inject<DeviceSettingsAdapterFactory> _deviceSettingsAdapterFactory;
  /// Taken from the factory when the service is made, and the service's own.
  std::unique_ptr<IDeviceSettingsAdapter> _deviceSettingsAdapter;
  Scope _pauseSubscription{this};
};

}  // namespace CV::Framework::Settings
