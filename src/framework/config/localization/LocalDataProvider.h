#pragma once

#include <map>

#include "framework/config/localization/DataProvider.h"

namespace CV::Framework::Localization::Local {
using Core::CultureInfo;
using Core::DataProvider;

struct LanguageConfig {
  std::string LanguageCode;
  /// The folder of the content that holds the language's table, in one file for each feature.
  std::string Data;
  DESCRIBE(LanguageConfig, (), (LanguageCode, Data))
};

struct LocalizationConfig {
  std::vector<LanguageConfig> LanguageConfigs;
  DESCRIBE(LocalizationConfig, (), (LanguageConfigs))
};

struct LanguageData {
  std::map<std::string, std::string, std::less<>> Data;
  DESCRIBE(LanguageData, (), (Data))
};

/// Gives the texts that ship with the game.
class LocalDataProvider final : public DataProvider {
 public:
  LocalDataProvider(std::shared_ptr<Core::IStringFormatter> stringFormatter, LocalizationConfig config)
      : DataProvider(std::move(stringFormatter)), _localizationConfig(std::move(config)) {}

  std::vector<CultureInfo> GetSupportedCultures() const override;
  bool IsCultureSupported(std::string_view languageCode) const override { return ConfigOf(languageCode) != nullptr; }
  /// Keeps the present table if the language has none, or a broken one.
  bool ChangeLanguage(std::string_view languageCode) override;
  bool HasKey(std::string_view key) const override { return _languageData && _languageData->Data.contains(key); }

 private:
  std::optional<std::string> GetRawText(std::string_view key) const override;
  const LanguageConfig* ConfigOf(std::string_view languageCode) const;

  LocalizationConfig _localizationConfig;
  std::optional<LanguageData> _languageData;
};

}  // namespace CV::Framework::Localization::Local
