/*
 * Serves texts from JSON tables in the game's content folder, with one language loaded at a time.
 * ChangeLanguage finds the language's entry in the config, reads its folder into a new table and
 * swaps that in. GetRawText then looks keys up in that table.
 */
#include "framework/config/localization/LocalDataProvider.h"

#include "framework/core/logging/CVLog.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

using CV::Framework::Localization::Core::LocalizationLogType;

namespace CV::Framework::Localization::Local {
namespace {

LanguageData ReadTable(const LanguageConfig& language) {
  LanguageData table;
  for (const Path& file : Files::List(Paths::Content() / language.Data, ".json")) {
    // merge keeps an entry that is already there, so for a key in two files the first file listed
    // wins.
    table.Data.merge(FromJson<LanguageData>(Json::Parse(Files::Read(file))).Data);
  }
  // ChangeLanguage catches this, so an empty table counts as a broken one.
  if (table.Data.empty()) throw std::runtime_error("it has no texts");
  return table;
}

}  // namespace

std::vector<CultureInfo> LocalDataProvider::GetSupportedCultures() const {
  std::vector<CultureInfo> cultures;
  for (const LanguageConfig& language : _localizationConfig->LanguageConfigs())
    cultures.push_back({language.LanguageCode});
  return cultures;
}

const LanguageConfig* LocalDataProvider::ConfigOf(std::string_view languageCode) const {
  for (const LanguageConfig& language : _localizationConfig->LanguageConfigs()) {
    if (EqualsIgnoreCase(language.LanguageCode, languageCode)) return &language;
  }
  return nullptr;
}

bool LocalDataProvider::ChangeLanguage(std::string_view languageCode) try {
  const LanguageConfig* language = ConfigOf(languageCode);
  // Assigned after the whole table is read, so a throw leaves the present one in place.
  if (language != nullptr) _languageData = ReadTable(*language);
  return language != nullptr;
} catch (const std::runtime_error& error) {
  CVLog::LogError(LocalizationLogType::Localization, "The table of the language {0} is broken: {1}", languageCode,
                  error.what());
  return false;
}

std::optional<std::string> LocalDataProvider::GetRawText(std::string_view key) const {
  if (!_languageData) {
    CVLog::LogError(LocalizationLogType::Localization, "language data not found");
    // Before the first table is loaded the text is empty, not missing as for an unknown key.
    return "";
  }
  if (const std::string* text = Find(_languageData->Data, key)) return *text;
  CVLog::LogError(LocalizationLogType::Localization, "key not found: {0}", key);
  return std::nullopt;
}

}  // namespace CV::Framework::Localization::Local
