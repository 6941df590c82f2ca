#pragma once

#include <memory>
#include <optional>

#include "framework/config/localization/StringFormatters.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Localization::Core {

enum class LocalizationLogType { Localization };
DESCRIBE_ENUM(LocalizationLogType, Localization)

/// A language, perhaps with a region: "en" or "en-US".
struct CultureInfo {
  std::string TwoLetterISOLanguageName() const;
  bool operator==(const CultureInfo&) const = default;

  std::string Name;
};

/// The culture of a two-letter language code in any case. None for anything else.
std::optional<CultureInfo> GetCultureInfo(std::string_view code);

/// Where the texts come from.
class DataProvider {
 public:
  explicit DataProvider(std::shared_ptr<IStringFormatter> stringFormatter)
      : _stringFormatter(std::move(stringFormatter)) {}
  virtual ~DataProvider() = default;

  std::optional<std::string> GetTextValue(std::string_view key, const TextArguments& args) const;

  virtual std::vector<CultureInfo> GetSupportedCultures() const = 0;
  virtual bool IsCultureSupported(std::string_view languageCode) const = 0;
  virtual bool ChangeLanguage(std::string_view languageCode) = 0;
  virtual bool HasKey(std::string_view key) const = 0;

 protected:
  virtual std::optional<std::string> GetRawText(std::string_view key) const = 0;

 private:
  std::shared_ptr<IStringFormatter> _stringFormatter;
};

}  // namespace CV::Framework::Localization::Core
