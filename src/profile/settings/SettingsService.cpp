/*
 * Restores the stored settings into the model once injected, then has its setters write the model
 * first and storage right after. Two records are kept apart: Save writes music, sound,
 * notifications and language together, while the animations have a record of their own. The
 * notification setter changes neither; the flag follows the device adapter at the next unpause.
 */
#include "profile/settings/SettingsService.h"

#include "framework/core/pause/PauseManager.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "platform/container/Container.h"
#include "platform/device/SystemInfo.h"
#include "profile/settings/SettingsServiceModel.h"

using CV::Framework::Settings::SettingsServiceData;

namespace Plumtide::Services::Settings {

bool PTDSettingsService::AreAnimationsRecommended() {
  // Exactly 1024 is not enough.
  return SystemInfo::SystemMemorySize() > MinimumMemoryForAnimations;
}

void PTDSettingsService::OnInjected() {
  if (auto data = _persistenceData->TryLoad<SettingsServiceData>()) {
    // The permission can only lower the stored flag: a stored false stays false until an unpause.
    data->NotificationsActive = data->NotificationsActive && _deviceSettings->IsNotificationPermitted();
    _model->Init(*data);
  }
  // Without this record the model keeps the start value from the memory check.
  if (const auto data = _persistenceData->TryLoad<PTDSettingsServiceData>()) _model->Init(*data);

  Pause::PauseManager::OnPauseStatusChange().Subscribe(this, [this](Pause::PauseStatus status) {
    if (status == Pause::PauseStatus::Unpause) OnResumed();
  });
}

void PTDSettingsService::SetMusicActive(bool isActive) {
  _model->_musicActive = isActive;
  Save();
}

void PTDSettingsService::SetSoundActive(bool isActive) {
  _model->_soundActive = isActive;
  Save();
}

void PTDSettingsService::SetNotificationsActive(bool isActive) {
  if (_deviceSettings->IsNotificationPermitted() != isActive) _deviceSettings->OpenNotificationSettings();
}

void PTDSettingsService::SetLanguageCode(std::string languageCode) {
  _model->_languageCode = std::move(languageCode);
  Save();
}

void PTDSettingsService::SetAnimationsEnabled(bool isEnabled) {
  _model->_areAnimationsEnabled = isEnabled;
  _persistenceData->Save(PTDSettingsServiceData{isEnabled});
}

void PTDSettingsService::OnResumed() {
  // Forced, so that a switch which the player has flipped in vain falls back.
  _model->_notificationsActive.SetAndForceNotify(_deviceSettings->IsNotificationPermitted());
  Save();
}

void PTDSettingsService::Save() {
  // Filled by position, so the order must match the fields; two swapped flags would still compile.
  _persistenceData->Save(SettingsServiceData{*_model->MusicActive(), *_model->SoundActive(),
                                             *_model->NotificationsActive(), *_model->LanguageCode()});
}

void InstallSettings(Container& container) {
  container.Bind<DefaultDeviceSettingsAdapter>();
  container.Bind<PTDSettingsServiceModel>().NonLazy();
  container.Bind<PTDSettingsService>().NonLazy();
}

}  // namespace Plumtide::Services::Settings
