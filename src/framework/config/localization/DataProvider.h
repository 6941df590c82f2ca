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

/// Where the texts come from: the tables of the languages that it knows, one of them the present one.
class IDataProvider {
 public:
  virtual ~IDataProvider() = default;

  virtual std::vector<CultureInfo> GetSupportedCultures() const = 0;
  virtual bool IsCultureSupported(std::string_view languageCode) const = 0;
  /// False, and the present language stays, for a language that it cannot give.
  virtual bool ChangeLanguage(std::string_view languageCode) = 0;
  /// The key's text in the present language with the arguments filled in; nothing for a key that has none.
  virtual std::optional<std::string> GetTextValue(std::string_view key, const TextArguments& args) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
};

/// The providers' common part: a text is the raw text of the key, given to the formatter with the arguments.
class DataProvider : public IDataProvider {
 public:
  DESCRIBE_BASES(DataProvider, IDataProvider)

  explicit DataProvider(std::shared_ptr<IStringFormatter> stringFormatter)
      : _stringFormatter(std::move(stringFormatter)) {}

  std::optional<std::string> GetTextValue(std::string_view key, const TextArguments& args) const final;

 protected:
  virtual std::optional<std::string> GetRawText(std::string_view key) const = 0;

 private:
  std::shared_ptr<IStringFormatter> _stringFormatter;
};

}  // namespace CV::Framework::Localization::Core
