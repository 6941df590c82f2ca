/*
 * Fills the language pop-up with one list item per configured language and hands the chosen code
 * to the settings service.
 */
#include "profile/settingswindow/LanguagePopUp.h"

#include "engine/localization/LocalizationInstaller.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "profile/settingswindow/SettingsItems.h"

using CV::Framework::SettingsWindow::ItemOpenData::LanguageItemOpenData;

namespace CV::Framework::SettingsWindow::PopUps::ChooseLanguagePopUp {

void ChooseLanguagePopUpController::OnApplyView(ChooseLanguagePopUpView& view) {
  view.CloseClickEvent.Subscribe(_whileOpen, [this] { Close(); });
  for (const auto& language : _languageNameConfig->GetListLanguageKeyNameList()) {
    // The item is made asynchronously, so its callback is tied to _whileOpen, which is renewed
    // when the view closes.
    _itemManager->OpenLanguageItem(
        view.GetItemParent(),
        std::make_shared<LanguageItemOpenData>(
            language.Name, language.LanguageKey, view.GetToggleGroup(),
            Callback<void(std::string)>{_whileOpen, [this](std::string code) { OnItemClicked(code); }}));
  }
}

// A choice does not close the pop-up; it stays until its close button is pressed.
void ChooseLanguagePopUpController::OnItemClicked(const std::string& code) { _settingsService->SetLanguageCode(code); }

}  // namespace CV::Framework::SettingsWindow::PopUps::ChooseLanguagePopUp
