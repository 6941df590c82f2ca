/*
 * Hands the language code of the settings to the localization manager.
 */
#include "framework/config/localization/ChangeLanguageSubscriber.h"

#include "framework/config/localization/LocalizationManager.h"
#include "framework/settings/ISettingsServiceModel.h"

namespace CV::Framework::Localization::Core {

void ChangeLanguageSubscriber::Initialize() {
  // The manager must have its data provider by now, or ChangeLanguage throws.
  _settingsServiceModel->LanguageCode().Subscribe(
      _disposable, [](const std::string& code) { LocalizationManager::Instance()->ChangeLanguage(code); });
}

}  // namespace CV::Framework::Localization::Core
