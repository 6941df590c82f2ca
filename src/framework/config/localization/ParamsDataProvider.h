#pragma once

// Texts from the server's label parameters, laid over tables on the device. The game does not use these.

#include <map>

#include "framework/config/localization/DataProvider.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/core/OrderedMap.h"
#include "platform/storage/Paths.h"

namespace CV::Framework::Localization::Params::Signals {

struct LocalizationParamSignal : Signal {
  DESCRIBE(LocalizationParamSignal, (Signal), (Key, Text))
  std::string Key;
  std::string Text;
};

}  // namespace CV::Framework::Localization::Params::Signals

namespace CV::Framework::Localization::Params::Services {

/// Announces each parameter that is a label text.
class LocalizationService final : public Object, public IInitializable {
 public:
  static constexpr std::string_view Prefix = "LB_";
  void Initialize() override;

 private:
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSender> _signalSender;
};

}  // namespace CV::Framework::Localization::Params::Services

namespace CV::Framework::Localization::Params::Storage {

/// The languages that texts are laid over: those of the default language first, then those of the chosen one.
class ILocalizationStorage {
 public:
  virtual ~ILocalizationStorage() = default;

  virtual void SetDefaultLanguage(std::string_view code) = 0;
  /// The default language's texts, then the language's, which fall back to the default if it has none.
  virtual void SetLanguage(std::string_view code) = 0;
  /// Whether it has been loaded.
  virtual bool HasLanguage(std::string_view code) const = 0;
};

/// Announces the texts of a language, those of the default language first. Each has a folder of flat JSON tables.
class LocalizationStorage final : public ILocalizationStorage {
 public:
  DESCRIBE_BASES(LocalizationStorage, ILocalizationStorage)

  explicit LocalizationStorage(Path folder = Paths::Content() / "config/Localization") : _folder(std::move(folder)) {}

  void SetDefaultLanguage(std::string_view code) override;
  void SetLanguage(std::string_view code) override;
  bool HasLanguage(std::string_view code) const override;

 private:
  using LanguageStorage = OrderedMap<std::string, std::string>;

  const LanguageStorage* GetLanguage(std::string_view code);
  void Apply(const LanguageStorage* language);

  Path _folder;
  /// By code, in lower case.
  std::map<std::string, LanguageStorage> _localLanguages;
  Inject<ISignalSender> _signalSender;
  const LanguageStorage* _defaultLocalLanguage = nullptr;
  const LanguageStorage* _currentLanguage = nullptr;
};

}  // namespace CV::Framework::Localization::Params::Storage

namespace CV::Framework::Localization::Params::Provider {
using Core::DataProvider;

/// Gives the text that was announced last for a key, or else the key.
class ParamsDataProvider final : public Object, public DataProvider, public IInitializable {
 public:
  using DataProvider::DataProvider;

  void Initialize() override;
  std::vector<Core::CultureInfo> GetSupportedCultures() const override { return {}; }
  bool IsCultureSupported(std::string_view) const override { return false; }
  bool ChangeLanguage(std::string_view languageCode) override;
  bool HasKey(std::string_view key) const override { return _localizationDictionary.contains(key); }

 private:
  std::optional<std::string> GetRawText(std::string_view key) const override;

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Storage::ILocalizationStorage> _localizationStorage;
  std::map<std::string, std::string, std::less<>> _localizationDictionary;
};

}  // namespace CV::Framework::Localization::Params::Provider
