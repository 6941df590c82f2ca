/*
 * Builder steps that fill a dialog's parameters and return the same object for chaining. Both
 * button steps go through AddButton, which keeps the limit on the count.
 */
#include "ui/dialogs/DialogParameters.h"

#include "platform/core/EngineLog.h"

namespace CV::Framework::UI::Dialog::Configuration {

DialogParameters& DialogParameters::WithButton(std::string label) {
  // The result is dropped, so a fourth button in a chain is left out and the chain goes on.
  AddButton({.LabelText = std::move(label)});
  return *this;
}

DialogParameters& DialogParameters::WithLocalizedButton(std::string labelKey) {
  AddButton({.LabelKey = std::move(labelKey)});
  return *this;
}

DialogParameters& DialogParameters::WithBlueprint(std::string blueprintPath,
                                                  Callback<void(Node&)> onBlueprintSpawnCallback) {
  BlueprintPath = std::move(blueprintPath);
  OnBlueprintSpawnCallback = std::move(onBlueprintSpawnCallback);
  return *this;
}

bool DialogParameters::AddButton(ButtonConfig config) {
  if (_buttonConfigs.size() >= MaxButtonCount) {
    EngineLog::Warning("adding button failed: button count limit reached");
    return false;
  }
  _buttonConfigs.push_back(std::move(config));
  return true;
}

}  // namespace CV::Framework::UI::Dialog::Configuration
