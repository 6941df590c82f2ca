#include "profile/settings/SettingsServiceModel.h"

#include "framework/config/localization/DataProvider.h"
#include "platform/device/SystemInfo.h"
#include "profile/settings/SettingsService.h"

using CV::Framework::Settings::SettingsServiceData;

namespace Plumtide::Services::Settings {
namespace {

std::string GetDefaultLanguageCode() {
  return CV::Framework::Localization::Core::CultureInfo{SystemInfo::CultureName()}.TwoLetterISOLanguageName();
}

}  // namespace

PTDSettingsServiceModel::PTDSettingsServiceModel()
    : _languageCode(GetDefaultLanguageCode()), _areAnimationsEnabled(PTDSettingsService::AreAnimationsRecommended()) {}

void PTDSettingsServiceModel::Init(const SettingsServiceData& data) {
  _musicActive = data.MusicActive;
  _soundActive = data.SoundActive;
  _notificationsActive = data.NotificationsActive;
  _languageCode = data.LanguageCode;
}

}  // namespace Plumtide::Services::Settings
