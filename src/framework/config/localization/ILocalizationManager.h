#pragma once

#include "framework/config/localization/DataProvider.h"
#include "platform/core/Event.h"

namespace CV::Framework::Localization::Core {

/// Holds the language, and looks texts up in it. The one of the process is `LocalizationManager::Instance()`; a
/// service injects it instead where it would be handed another.
class ILocalizationManager {
 public:
  virtual ~ILocalizationManager() = default;

  /// Once only. Falls back to "en" if the language cannot be had.
  virtual void Initialize(std::shared_ptr<IDataProvider> dataProvider, std::string_view languageCode) = 0;
  virtual bool Initialized() const = 0;
  /// Raised once, at the end of Initialize.
  virtual const Event<>& InitializeEvent() const = 0;

  /// Raises the event whenever it succeeds, also for the present language.
  virtual bool ChangeLanguage(std::string_view languageCode) = 0;
  /// None until the manager is initialised.
  virtual const std::optional<CultureInfo>& CurrentCulture() const = 0;
  virtual const Event<>& OnChangeLanguageEvent() const = 0;

  virtual bool IsCultureSupported(std::string_view languageCode) const = 0;
  virtual std::vector<CultureInfo> GetSupportedCultures() const = 0;

  /// Nothing, after an error line, for a key that has no text.
  virtual std::optional<std::string> GetTextValue(std::string_view key, const TextArguments& args) const = 0;
  std::optional<std::string> GetTextValue(std::string_view key) const { return GetTextValue(key, {}); }
  virtual bool HasKey(std::string_view key) const = 0;

  /// What a label shows: the text or else, after a warning, the key itself.
  std::string GetTextOrKey(std::string_view key, const TextArguments& args = {}) const;
};

}  // namespace CV::Framework::Localization::Core
