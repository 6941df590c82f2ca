/*
 * Loads the stored settings into the model, changes them there and writes the whole set back after
 * each change. Music, sound and language go straight into the model and the file. Notifications
 * take a detour, as the system decides on them: the setter at most opens the system's screen, and
 * the answer is read when the game resumes.
 */
#include "framework/settings/SettingsService.h"

#include "framework/config/localization/DataProvider.h"
#include "framework/core/pause/PauseManager.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "platform/device/SystemInfo.h"

namespace CV::Framework::Settings {

SettingsServiceModel::SettingsServiceModel() : _languageCode(GetDefaultLanguageCode()) {}

std::string SettingsServiceModel::GetDefaultLanguageCode() {
  return Localization::Core::CultureInfo{SystemInfo::CultureName()}.TwoLetterISOLanguageName();
}

// Replaces all four values, so whatever needs correcting is corrected in the data beforehand, as
// `OnInjected` does.
void SettingsServiceModel::Init(const SettingsServiceData& data) {
  _musicActive = data.MusicActive;
  _soundActive = data.SoundActive;
  _notificationsActive = data.NotificationsActive;
  _languageCode = data.LanguageCode;
}

// A stored permission that the system has taken back since counts as refused; the file learns so at the next save.
void SettingsService::OnInjected() {
  // Comes first, as the check of the stored permission below and every later resume ask this
  // adapter.
  _deviceSettingsAdapter = _deviceSettingsAdapterFactory->GetDeviceSettingsAdapter();
  // With nothing stored, the model keeps its defaults.
  if (auto data = _persistenceData->TryLoad<SettingsServiceData>()) {
    // Both must agree: stored true with a refusal gives false, and a stored false stays false
    // without the system being asked, until the next resume.
    data->NotificationsActive = data->NotificationsActive && _deviceSettingsAdapter->IsNotificationPermitted();
    _model->Init(*data);
  }
  Core::Pause::PauseManager::OnPauseStatusChange().Subscribe(_pauseSubscription,
                                                             [this](Core::Pause::PauseStatus status) {
                                                               if (status == Core::Pause::PauseStatus::Unpause)
                                                                 OnResumed();
                                                             });
}

void SettingsService::SetMusicActive(bool isActive) {
  _model->_musicActive = isActive;
  Save();
}

void SettingsService::SetSoundActive(bool isActive) {
  _model->_soundActive = isActive;
  Save();
}

void SettingsService::SetNotificationsActive(bool isActive) {
  // Asking for what the system already says does nothing. If it permits notifications and the
  // player wants them off, its screen opens and the model stays true for now.
  if (_deviceSettingsAdapter->IsNotificationPermitted() != isActive) _deviceSettingsAdapter->OpenNotificationSettings();
}

void SettingsService::SetLanguageCode(std::string languageCode) {
  _model->_languageCode = std::move(languageCode);
  Save();
}

void SettingsService::OnResumed() {
  // Forced, so that a switch which the player has flipped in vain falls back.
  _model->_notificationsActive.SetAndForceNotify(_deviceSettingsAdapter->IsNotificationPermitted());
  Save();
}

void SettingsService::Save() {
  // The values follow the order of the struct's fields. Three of them are bools, so a swap would
  // compile unnoticed.
  _persistenceData->Save(SettingsServiceData{*_model->MusicActive(), *_model->SoundActive(),
                                             *_model->NotificationsActive(), *_model->LanguageCode()});
}

}  // namespace CV::Framework::Settings
