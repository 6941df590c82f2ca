/*
 * Makes list items from registered creators and fills them from their open data. The manager looks
 * up a creator by type, awaits the item it makes and only then calls the item's Open, which casts
 * the data to its own kind, sets the labels and subscribes to taps.
 */
#include "profile/settingswindow/SettingsItems.h"

#include "framework/config/localization/LocalizationManager.h"
#include "framework/settings/ISettingsServiceModel.h"

using CV::Framework::SettingsWindow::ItemOpenData::HelpOpenData;
using CV::Framework::SettingsWindow::ItemOpenData::LanguageItemOpenData;

namespace CV::Framework::SettingsWindow::Items {

void HelpItem::Open(const IItemOpenData& data) {
  // A reference cast: data of another kind throws std::bad_cast rather than being ignored.
  const auto& help = dynamic_cast<const HelpOpenData&>(data);
  _questionLocalizedText->SetTextKey(help.QuestionLocalizedKey);
  _answerLocalizedText->SetTextKey(help.AnswerLocalizedKey);
  // Each opening starts with the answer folded.
  _answerLocalizedText->GetNode().SetActive(false);
  _questionButton->Clicked.Subscribe(_listening, [this] {
    Node& answer = _answerLocalizedText->GetNode();
    answer.SetActive(!answer.IsActiveInHierarchy());
  });
}

void LanguageItem::Open(const IItemOpenData& data) {
  const auto& language = dynamic_cast<const LanguageItemOpenData&>(data);
  // A name without a text of its own is shown as the list writes it, which is how a language names itself.
  const auto& localization = Localization::Core::LocalizationManager::Instance();
  const std::string text = localization && localization->HasKey(language.LanguageName)
                               ? Localization::Core::Localize(language.LanguageName)
                               : std::string();
  _languageName->SetText(text.empty() ? language.LanguageName : text);
  GetNode().SetName(language.LanguageCode);
  _languageCode = language.LanguageCode;
  if (language.ToggleGroup) _languageToggle->SetGroup(*language.ToggleGroup);
  // Copied into the item, as the code is, because the data may be gone by the time of a tap.
  _clickEvent = language.ClickEvent;
  _languageToggle->SetIsOnWithoutNotify(*_settingsServiceModel->LanguageCode() == _languageCode);
  // Only now, so that showing the present language reports nothing.
  _listening.Renew();
  _languageToggle->ValueChanged.Subscribe(_listening, [this](bool) { _clickEvent(_languageCode); });
}

}  // namespace CV::Framework::SettingsWindow::Items

namespace CV::Framework::SettingsWindow::Managers {

// Both arguments are taken by value, so the coroutine keeps them alive across the wait for the
// template.
Task<> ItemManager::Open(TypeId type, Ref<Node> parent, std::shared_ptr<const IItemOpenData> inputData) {
  const auto found = _itemCreators.find(type);
  if (found == _itemCreators.end()) throw std::logic_error("no creator for a settings item");
  const Ref<Item> item = co_await found->second(std::move(parent));
  // Without an item there is nothing to open, and the data is dropped.
  if (item) item->Open(*inputData);
}

}  // namespace CV::Framework::SettingsWindow::Managers
