#pragma once

#include <string>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/core/Object.h"
#include "platform/reflection/Describe.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Settings {
class ISettingsServiceModel;
}

namespace Plumtide::Services::Localization {

struct LanguageKeyName {
  /// What the player sees.
  std::string Name;
  std::string LanguageKey;
  DESCRIBE(LanguageKeyName, (), (Name, LanguageKey))
};

}  // namespace Plumtide::Services::Localization

namespace CV::Framework::SettingsWindow::Samples {

/// The languages that the player is offered.
class ILanguageNameConfig {
 public:
  virtual ~ILanguageNameConfig() = default;
  /// In the order shown.
  virtual const std::vector<Plumtide::Services::Localization::LanguageKeyName>& GetListLanguageKeyNameList() const = 0;
  DESCRIBE(ILanguageNameConfig, (), ())
};

/// The languages that the player is offered, as the game's asset lists them.
struct LanguageNameConfig final : ILanguageNameConfig {
  const std::vector<Plumtide::Services::Localization::LanguageKeyName>& GetListLanguageKeyNameList() const override {
    return LanguageKeyNameList;
  }

  std::vector<Plumtide::Services::Localization::LanguageKeyName> LanguageKeyNameList;
  DESCRIBE(LanguageNameConfig, (ILanguageNameConfig), (LanguageKeyNameList))
};

}  // namespace CV::Framework::SettingsWindow::Samples

namespace Plumtide::Services::Localization {

/// Loads the texts in the language of the settings, follows that, and tells the server of each change. The container
/// makes it: `container.Create<LocalizationInstaller>()->InstallBindings(container)`.
class LocalizationInstaller final : public Object {
 public:
  static constexpr std::string_view ConfigPath = "Configs/Localization/LocalizationConfig.asset";
  static constexpr std::string_view LanguageNameConfigPath = "Plumtide/Localization/LanguageNameConfig";

  /// Returns at once: the bindings and the texts are there a frame later, when the manager says that it is
  /// initialised.
  void InstallBindings(Container& container);

 private:
  static Task<> Install(std::shared_ptr<LocalizationInstaller> self, Ref<Container> container);

  Inject<CV::Framework::Settings::ISettingsServiceModel> _settingsServiceModel;
};

}  // namespace Plumtide::Services::Localization
