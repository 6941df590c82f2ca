#pragma once

#include "framework/config/localization/DataProvider.h"
#include "platform/core/Event.h"

namespace CV::Framework::Localization::Core {

/// Holds the language, and looks texts up in it. Code that only wants a text calls Localize.
class LocalizationManager final {
 public:
  /// The one of the process. It can be used, and listened to, before it is initialised.
  static const std::shared_ptr<LocalizationManager>& Instance();

  /// Once only. Falls back to "en" if the language cannot be had.
  void Initialize(std::shared_ptr<DataProvider> dataProvider, std::string_view languageCode);
  bool Initialized() const { return _initialized; }
  Event<> InitializeEvent;

  /// Raises the event whenever it succeeds, also for the present language.
  bool ChangeLanguage(std::string_view languageCode);
  const std::optional<CultureInfo>& CurrentCulture() const { return _currentCulture; }
  Event<> OnChangeLanguageEvent;

  bool IsCultureSupported(std::string_view languageCode) const { return Provider().IsCultureSupported(languageCode); }
  std::vector<CultureInfo> GetSupportedCultures() const { return Provider().GetSupportedCultures(); }

  /// Nothing, after an error line, for a key that has no text.
  std::optional<std::string> GetTextValue(std::string_view key, const TextArguments& args = {}) const {
    return Provider().GetTextValue(key, args);
  }
  bool HasKey(std::string_view key) const { return Provider().HasKey(key); }
  /// What a label shows: the text or else, after a warning, the key itself.
  std::string GetTextOrKey(std::string_view key, const TextArguments& args = {}) const;

 private:
  DataProvider& Provider() const;

  std::shared_ptr<DataProvider> _dataProvider;
  bool _initialized = false;
  std::optional<CultureInfo> _currentCulture;
};

/// The text of a key in the present language: `Localize("lbl_gifts", {{"giftCount", 3}})`. Empty if there is none.
std::string Localize(std::string_view key, const TextArguments& args = {});

}  // namespace CV::Framework::Localization::Core

namespace Plumtide {
using CV::Framework::Localization::Core::Localize;
}
