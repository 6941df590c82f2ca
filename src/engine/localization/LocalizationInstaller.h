#pragma once

#include <string>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"
#include "platform/reflection/Describe.h"

namespace Plumtide::Services::Localization {

struct LanguageKeyName {
  /// What the player sees.
  std::string Name;
  std::string LanguageKey;
  DESCRIBE(LanguageKeyName, (), (Name, LanguageKey))
};

}  // namespace Plumtide::Services::Localization

namespace CV::Framework::SettingsWindow::Samples {

/// The languages that the player is offered, in order.
struct LanguageNameConfig {
  std::vector<Plumtide::Services::Localization::LanguageKeyName> LanguageKeyNameList;
  DESCRIBE(LanguageNameConfig, (), (LanguageKeyNameList))
};

}  // namespace CV::Framework::SettingsWindow::Samples

namespace Plumtide::Services::Localization {

/// Loads the texts in the language of the settings, follows that, and tells the server of each change. It returns at
/// once: the bindings and the texts are there a frame later, when the manager says that it is initialised.
void InstallLocalization(Container& container);

}  // namespace Plumtide::Services::Localization
