#pragma once

#include <memory>

namespace CV::Framework::SettingsWindow::PopUps::SettingsPopUp {
class SettingsPopUpController;
}

namespace CV::Framework::SettingsWindow {

/// Opens the settings pop-up of a scene that has the settings window.
class ISettingsManager {
 public:
  virtual ~ISettingsManager() = default;
  virtual std::shared_ptr<PopUps::SettingsPopUp::SettingsPopUpController> ShowSettingsPopUp() = 0;
};

}  // namespace CV::Framework::SettingsWindow
