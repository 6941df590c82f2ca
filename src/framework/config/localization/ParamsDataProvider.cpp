/*
 * Serves texts from a dictionary that signals fill, from two sources. LocalizationService turns
 * synced parameters into signals, and LocalizationStorage sends the tables of a language read from
 * local files. ParamsDataProvider writes each signal into the dictionary, so the last text sent
 * for a key wins, whatever its source.
 */
#include "framework/config/localization/ParamsDataProvider.h"

#include "framework/config/params/ParamMessages.h"
#include "framework/core/logging/CVLog.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

using CV::Framework::Configs::Messages::ParamSync;
using CV::Framework::Localization::Core::LocalizationLogType;
using CV::Framework::Localization::Params::Signals::LocalizationParamSignal;

namespace CV::Framework::Localization::Params::Services {

void LocalizationService::Initialize() {
  _messageSubscriber->Subscribe(this, [this](const ParamSync& param) {
    if (param.Key.starts_with(Prefix))
      _signalSender->Send(LocalizationParamSignal{.Key = param.Key, .Text = param.Value});
  });
}

}  // namespace CV::Framework::Localization::Params::Services

namespace CV::Framework::Localization::Params::Storage {

void LocalizationStorage::SetDefaultLanguage(std::string_view code) {
  // Also applies the language at once. If it is missing, the default set earlier stays.
  if (const LanguageStorage* language = GetLanguage(code)) return Apply(_defaultLocalLanguage = language);
  CVLog::LogWarning(LocalizationLogType::Localization,
                    "Trying to set {0} as the default language, but it doesn't exist in a local storage.", code);
}

void LocalizationStorage::SetLanguage(std::string_view code) {
  const LanguageStorage* language = GetLanguage(code);
  if (language == nullptr && _defaultLocalLanguage != nullptr) {
    CVLog::LogError(LocalizationLogType::Localization,
                    "Language {0} doesn't exist in a local storage. Default language will be applied.", code);
  } else if (language == nullptr) {
    CVLog::LogWarning(LocalizationLogType::Localization, "Default language was not set.");
  }
  // The default goes first, so its texts stay for keys that the language lacks: with EN holding a
  // and b and DE only a, a comes from DE and b from EN.
  Apply(_defaultLocalLanguage);
  Apply(language);
}

bool LocalizationStorage::HasLanguage(std::string_view code) const { return _localLanguages.contains(ToLower(code)); }

const LocalizationStorage::LanguageStorage* LocalizationStorage::GetLanguage(std::string_view code) {
  if (HasLanguage(code)) return &_localLanguages[ToLower(code)];
  // The folder takes the code's case as given, while the cache uses lower case: "EN" reads the
  // folder EN and is kept as "en".
  const std::vector<Path> files = Files::List(_folder / Path(code).filename(), ".json");
  if (files.empty()) return nullptr;

  LanguageStorage language;
  try {
    for (const Path& file : files) {
      const std::string table = Files::Read(file);
      if (IsBlank(table)) continue;
      for (const auto& [key, text] : FromJson<LanguageStorage>(Json::Parse(table))) language[key] = text;
    }
  } catch (const std::runtime_error& error) {
    // Half a table would mix two languages: a broken one counts as absent, so that the default stands in.
    CVLog::LogError(LocalizationLogType::Localization, "The table of the language {0} is broken: {1}", code,
                    error.what());
    return nullptr;
  }
  // Stored only after the files are read, so a broken table is tried again at the next call.
  // _currentLanguage and _defaultLocalLanguage keep this address, so the map must not move its
  // entries.
  return &(_localLanguages[ToLower(code)] = std::move(language));
}

void LocalizationStorage::Apply(const LanguageStorage* language) {
  // Null returns before the exchange and leaves _currentLanguage as it was. The same language
  // twice in a row is not sent again.
  if (language == nullptr || std::exchange(_currentLanguage, language) == language) return;
  for (const auto& [key, text] : *language) _signalSender->Send(LocalizationParamSignal{.Key = key, .Text = text});
}

}  // namespace CV::Framework::Localization::Params::Storage

namespace CV::Framework::Localization::Params::Provider {

void ParamsDataProvider::Initialize() {
  // Subscribed before the default language is set, as that sends the texts which fill the
  // dictionary.
  _signalSubscriber->Subscribe(
      this, [this](const LocalizationParamSignal& signal) { _localizationDictionary[signal.Key] = signal.Text; });
  _localizationStorage->SetDefaultLanguage("EN");
}

bool ParamsDataProvider::ChangeLanguage(std::string_view languageCode) {
  _localizationStorage->SetLanguage(languageCode);
  return true;
}

std::optional<std::string> ParamsDataProvider::GetRawText(std::string_view key) const {
  const std::string* text = Find(_localizationDictionary, key);
  // An unknown key is its own text, and goes to the formatter like one.
  return text != nullptr ? *text : std::string(key);
}

}  // namespace CV::Framework::Localization::Params::Provider
