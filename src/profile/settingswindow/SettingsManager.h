#pragma once

// Opens the settings window's pop-ups, also when one of their signals asks for it.

#include "framework/core/Namespaces.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/settings/ISettingsManager.h"
#include "platform/container/Lifecycle.h"
#include "profile/settingswindow/LanguagePopUp.h"
#include "profile/settingswindow/SettingsPopUp.h"

namespace CV::Framework::RateUs {
class IRateUsPopupManager;
}

namespace CV::Framework::SettingsWindow {

class SettingsManager : public Object, public ISettingsManager, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(SettingsManager, ISettingsManager, IInitializable, IDisposable)

  void Initialize() override;
  void Dispose() override {
    _listening.Renew();
    OnDispose();
  }
  std::shared_ptr<SettingsPopUpController> ShowSettingsPopUp() override {
    return WindowManager->Open<SettingsPopUpController>();
  }
  virtual std::shared_ptr<IWindowController> ShowHelpPopUp() = 0;
  virtual std::shared_ptr<ChooseLanguagePopUpController> ShowLanguagePopUp() {
    return WindowManager->Open<ChooseLanguagePopUpController>();
  }

 protected:
  virtual void OnInitialize() {}
  virtual void OnDispose() {}

  Inject<ISignalSubscriber> SignalSubscriber;
  Inject<IWindowManager> WindowManager;
  Scope _listening{this};
};

}  // namespace CV::Framework::SettingsWindow

namespace Plumtide::Scenes::Generic::Settings {

class PTDSettingsManager final : public SettingsManager {
 public:
  DESCRIBE_BASES(PTDSettingsManager, SettingsManager)

  std::shared_ptr<SettingsPopUpController> ShowSettingsPopUp() override;
  std::shared_ptr<IWindowController> ShowHelpPopUp() override;
  std::shared_ptr<ChooseLanguagePopUpController> ShowLanguagePopUp() override;

 private:
  void OnInitialize() override;
  void OnDispose() override { _ptdListening.Renew(); }

  Inject<CV::Framework::RateUs::IRateUsPopupManager> _rateUsPopupManager;
  Scope _ptdListening{this};
};

/// The settings window's factory, mapper and manager, for a scene.
void InstallSettingsWindow(Container& container);
void RegisterSettingsWindowViews();

}  // namespace Plumtide::Scenes::Generic::Settings
