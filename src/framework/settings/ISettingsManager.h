#pragma once

#include <memory>

namespace CV::Framework::SettingsWindow {

class SettingsPopUpController;

/// Opens the settings pop-up of a scene that has the settings window.
class ISettingsManager {
 public:
  virtual ~ISettingsManager() = default;
  virtual std::shared_ptr<SettingsPopUpController> ShowSettingsPopUp() = 0;
};

}  // namespace CV::Framework::SettingsWindow
