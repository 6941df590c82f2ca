#pragma once

#include "framework/config/localization/ILocalizationManager.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Localization::Core {

/// The manager of the process. Code that only wants a text calls Localize.
class LocalizationManager final : public ILocalizationManager {
 public:
  DESCRIBE_BASES(LocalizationManager, ILocalizationManager)

  /// The one of the process. It can be used, and listened to, before it is initialised.
  static const std::shared_ptr<ILocalizationManager>& Instance();

  void Initialize(std::shared_ptr<IDataProvider> dataProvider, std::string_view languageCode) override;
  bool Initialized() const override { return _initialized; }
  const Event<>& InitializeEvent() const override { return _initializeEvent; }

  bool ChangeLanguage(std::string_view languageCode) override;
  const std::optional<CultureInfo>& CurrentCulture() const override { return _currentCulture; }
  const Event<>& OnChangeLanguageEvent() const override { return _onChangeLanguageEvent; }

  bool IsCultureSupported(std::string_view languageCode) const override {
    return Provider().IsCultureSupported(languageCode);
  }
  std::vector<CultureInfo> GetSupportedCultures() const override { return Provider().GetSupportedCultures(); }

  using ILocalizationManager::GetTextValue;
  std::optional<std::string> GetTextValue(std::string_view key, const TextArguments& args) const override {
    return Provider().GetTextValue(key, args);
  }
  bool HasKey(std::string_view key) const override { return Provider().HasKey(key); }

 private:
  IDataProvider& Provider() const;

  std::shared_ptr<IDataProvider> _dataProvider;
  bool _initialized = false;
  std::optional<CultureInfo> _currentCulture;
  Event<> _onChangeLanguageEvent;
  Event<> _initializeEvent;
};

/// The text of a key in the present language: `Localize("lbl_gifts", {{"giftCount", 3}})`. Empty if there is none.
std::string Localize(std::string_view key, const TextArguments& args = {});

/// The text of a key that goes with a number of things: of the key's single form, the key with "_one" after it, for
/// one thing where the language has that form, else of the key itself.
std::string LocalizeCount(std::string_view key, std::int64_t count, const TextArguments& args = {});
/// The key whose text LocalizeCount gives, for a text that follows the language by itself.
std::string CountedKey(std::string_view key, std::int64_t count);

}  // namespace CV::Framework::Localization::Core

namespace Plumtide {
using CV::Framework::Localization::Core::CountedKey;
using CV::Framework::Localization::Core::Localize;
using CV::Framework::Localization::Core::LocalizeCount;
}  // namespace Plumtide
