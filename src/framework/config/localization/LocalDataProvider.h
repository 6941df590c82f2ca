#pragma once

#include <map>

#include "framework/config/localization/DataProvider.h"
#include "platform/json/JsonMapping.h"

namespace CV::Framework::Localization::Local {
using Core::CultureInfo;
using Core::DataProvider;

struct LanguageConfig {
  std::string LanguageCode;
  /// The folder of the content that holds the language's table, in one file for each feature.
  std::string Data;
  DESCRIBE(LanguageConfig, (), (LanguageCode, Data))
};

/// The languages that the game ships with.
class ILocalizationConfig {
 public:
  virtual ~ILocalizationConfig() = default;
  virtual const std::vector<LanguageConfig>& LanguageConfigs() const = 0;
  DESCRIBE(ILocalizationConfig, (), ())
};

/// The game's list of languages, as its asset holds it.
class LocalizationConfig final : public ILocalizationConfig {
 public:
  LocalizationConfig() = default;
  explicit LocalizationConfig(std::vector<LanguageConfig> languageConfigs)
      : _languageConfigs(std::move(languageConfigs)) {}

  const std::vector<LanguageConfig>& LanguageConfigs() const override { return _languageConfigs; }

  std::vector<LanguageConfig> _languageConfigs;
  static constexpr JsonName JsonNames[]{{"_languageConfigs", "languageConfigs"}};
  DESCRIBE(LocalizationConfig, (ILocalizationConfig), (_languageConfigs))
};

struct LanguageData {
  std::map<std::string, std::string, std::less<>> Data;
  DESCRIBE(LanguageData, (), (Data))
};

/// Gives the texts that ship with the game.
class LocalDataProvider final : public DataProvider {
 public:
  LocalDataProvider(std::shared_ptr<Core::IStringFormatter> stringFormatter,
                    std::shared_ptr<const ILocalizationConfig> localizationConfig)
      : DataProvider(std::move(stringFormatter)), _localizationConfig(std::move(localizationConfig)) {}

  std::vector<CultureInfo> GetSupportedCultures() const override;
  bool IsCultureSupported(std::string_view languageCode) const override { return ConfigOf(languageCode) != nullptr; }
  /// Keeps the present table if the language has none, or a broken one.
  bool ChangeLanguage(std::string_view languageCode) override;
  bool HasKey(std::string_view key) const override { return _languageData && _languageData->Data.contains(key); }

 private:
  std::optional<std::string> GetRawText(std::string_view key) const override;
  const LanguageConfig* ConfigOf(std::string_view languageCode) const;

  std::shared_ptr<const ILocalizationConfig> _localizationConfig;
  std::optional<LanguageData> _languageData;
};

}  // namespace CV::Framework::Localization::Local
