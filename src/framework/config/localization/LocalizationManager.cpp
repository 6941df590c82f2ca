/*
 * Keeps the present language of the process and passes text lookups to the data provider given to
 * Initialize. Until then, calls that need the provider throw. The free functions look up through
 * Instance, and Localize gives an empty text where GetTextOrKey would give the key.
 */
#include "framework/config/localization/LocalizationManager.h"

#include "framework/core/logging/CVLog.h"

namespace CV::Framework::Localization::Core {

const std::shared_ptr<ILocalizationManager>& LocalizationManager::Instance() {
  static const std::shared_ptr<ILocalizationManager> instance = std::make_shared<LocalizationManager>();
  return instance;
}

void LocalizationManager::Initialize(std::shared_ptr<IDataProvider> dataProvider, std::string_view languageCode) {
  if (_dataProvider) throw std::logic_error("LocalizationManager is already initialized");
  if (!dataProvider) throw std::invalid_argument("dataProvider");
  // Set before ChangeLanguage, which reaches it through Provider and would throw.
  _dataProvider = std::move(dataProvider);
  if (!ChangeLanguage(languageCode)) ChangeLanguage("en");
  // Set after the language change, so listeners that check Initialized wait for the event below.
  _initialized = true;
  _initializeEvent.Raise();
}

bool LocalizationManager::ChangeLanguage(std::string_view languageCode) {
  if (!Provider().ChangeLanguage(languageCode)) return false;
  // Set before the event, whose listeners read it. It is empty for a code such as "en-US", though
  // the language has changed.
  _currentCulture = GetCultureInfo(languageCode);
  _onChangeLanguageEvent.Raise();
  return true;
}

std::string ILocalizationManager::GetTextOrKey(std::string_view key, const TextArguments& args) const {
  if (HasKey(key)) return GetTextValue(key, args).value_or("");
  CVLog::LogWarning(LocalizationLogType::Localization, "key not found: '{0}'", key);
  return std::string(key);
}

IDataProvider& LocalizationManager::Provider() const {
  if (!_dataProvider) throw std::logic_error("LocalizationManager is not initialized");
  return *_dataProvider;
}

std::string Localize(std::string_view key, const TextArguments& args) {
  return LocalizationManager::Instance()->GetTextValue(key, args).value_or("");
}

std::string CountedKey(std::string_view key, std::int64_t count) {
  std::string single = std::string(key) + "_one";
  // A count of 1 turns "lbl_gift" into "lbl_gift_one" if that key exists; 0 and 2 keep "lbl_gift".
  return count == 1 && LocalizationManager::Instance()->HasKey(single) ? single : std::string(key);
}

std::string LocalizeCount(std::string_view key, std::int64_t count, const TextArguments& args) {
  // The count only picks the key; a text that shows it needs it in args too.
  return Localize(CountedKey(key, count), args);
}

}  // namespace CV::Framework::Localization::Core
