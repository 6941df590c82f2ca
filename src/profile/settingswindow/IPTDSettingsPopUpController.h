#pragma once

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp {

/// The game's settings window, as the other features know it: by its kind alone, e.g. to wait until it has closed.
class IPTDSettingsPopUpController {
 public:
  virtual ~IPTDSettingsPopUpController() = default;
};

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp
