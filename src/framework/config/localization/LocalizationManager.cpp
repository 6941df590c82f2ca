#include "framework/config/localization/LocalizationManager.h"

#include "framework/core/logging/CVLog.h"

namespace CV::Framework::Localization::Core {

const std::shared_ptr<LocalizationManager>& LocalizationManager::Instance() {
  static const auto instance = std::make_shared<LocalizationManager>();
  return instance;
}

void LocalizationManager::Initialize(std::shared_ptr<DataProvider> dataProvider, std::string_view languageCode) {
  if (_dataProvider) throw std::logic_error("LocalizationManager is already initialized");
  if (!dataProvider) throw std::invalid_argument("dataProvider");
  _dataProvider = std::move(dataProvider);
  if (!ChangeLanguage(languageCode)) ChangeLanguage("en");
  _initialized = true;
  InitializeEvent.Raise();
}

bool LocalizationManager::ChangeLanguage(std::string_view languageCode) {
  if (!Provider().ChangeLanguage(languageCode)) return false;
  _currentCulture = GetCultureInfo(languageCode);
  OnChangeLanguageEvent.Raise();
  return true;
}

std::string LocalizationManager::GetTextOrKey(std::string_view key, const TextArguments& args) const {
  if (HasKey(key)) return GetTextValue(key, args).value_or("");
  CVLog::LogWarning(LocalizationLogType::Localization, "key not found: '{0}'", key);
  return std::string(key);
}

DataProvider& LocalizationManager::Provider() const {
  if (!_dataProvider) throw std::logic_error("LocalizationManager is not initialized");
  return *_dataProvider;
}

std::string Localize(std::string_view key, const TextArguments& args) {
  return LocalizationManager::Instance()->GetTextValue(key, args).value_or("");
}

}  // namespace CV::Framework::Localization::Core
