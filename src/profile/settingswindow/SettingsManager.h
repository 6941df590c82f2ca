#pragma once

// Opens the settings window's pop-ups, also when one of their signals asks for it.

#include "framework/core/Namespaces.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/settings/ISettingsManager.h"
#include "platform/container/Container.h"
#include "platform/container/Lifecycle.h"
#include "platform/container/OverridableInstaller.h"
#include "profile/settingswindow/HelpPopUp.h"
#include "profile/settingswindow/LanguagePopUp.h"
#include "profile/settingswindow/SettingsPopUp.h"
#include "profile/settingswindow/SettingsWindowSignals.h"

namespace CV::Framework::RateUs {
class IRateUsPopupManager;
}

namespace CV::Framework::SettingsWindow {

using PopUps::ChooseLanguagePopUp::ChooseLanguagePopUpController;
using PopUps::SettingsPopUp::SettingsPopUpController;

/// Opens the settings pop-up, the help pop-up of that controller type, and the language pop-up.
template <class THelpPopupController>
class SettingsManager : public Object, public ISettingsManager, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(SettingsManager, ISettingsManager, IInitializable, IDisposable)

  void Initialize() override {
    SignalSubscriber->Subscribe<Signals::HelpClickSignal>(_listening, [this] { ShowHelpPopUp(); });
    SignalSubscriber->Subscribe<Signals::LanguageClickSignal>(_listening, [this] { ShowLanguagePopUp(); });
    OnInitialize();
  }
  void Dispose() override {
    _listening.Renew();
    OnDispose();
  }
  std::shared_ptr<SettingsPopUpController> ShowSettingsPopUp() override {
    return WindowManager->Open<SettingsPopUpController>();
  }
  virtual std::shared_ptr<THelpPopupController> ShowHelpPopUp() { return WindowManager->Open<THelpPopupController>(); }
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

using DefaultHelpPopUpController =
    PopUps::HelpPopUp::HelpPopUpController<PopUps::HelpPopUp::HelpPopUpView, PopUps::HelpPopUp::HelpPopUpModel>;

}  // namespace CV::Framework::SettingsWindow

namespace CV::Framework::SettingsWindow::Installers {

/// Binds a scene's settings window: the pop-ups' factory, their mapper, the manager, the items' factory, their
/// manager and their mapper, in this order, each made when the scene's container starts. `TInstaller` is the installer
/// itself, which may bind its own mapper, manager, items' manager and items' mapper in place of the framework's.
template <class TInstaller>
class SettingsInstaller : public OverridableInstaller<TInstaller> {
 protected:
  virtual void BindSettingsMapper(Container& container);
  virtual void BindSettingsManager(Container& container);
  virtual void BindItemManager(Container& container);
  virtual void BindItemsMapper(Container& container);

 private:
  void Install(Container& container) final;
};

/// The framework's classes as they are.
class DefaultSettingsInstaller final : public SettingsInstaller<DefaultSettingsInstaller> {};

}  // namespace CV::Framework::SettingsWindow::Installers

namespace Plumtide::Scenes::Generic::Settings {

using CV::Framework::SettingsWindow::SettingsManager;
using CV::Framework::SettingsWindow::PopUps::ChooseLanguagePopUp::ChooseLanguagePopUpController;
using CV::Framework::SettingsWindow::PopUps::SettingsPopUp::SettingsPopUpController;
using PopUps::PTDHelpPopUp::PTDHelpPopUpController;

class PTDSettingsManager final : public SettingsManager<PTDHelpPopUpController> {
 public:
  DESCRIBE_BASES(PTDSettingsManager, SettingsManager)

  std::shared_ptr<SettingsPopUpController> ShowSettingsPopUp() override;
  std::shared_ptr<PTDHelpPopUpController> ShowHelpPopUp() override;
  std::shared_ptr<ChooseLanguagePopUpController> ShowLanguagePopUp() override;

 private:
  void OnInitialize() override;
  void OnDispose() override { _ptdListening.Renew(); }

  Inject<CV::Framework::RateUs::IRateUsPopupManager> _rateUsPopupManager;
  Scope _ptdListening{this};
};

void RegisterSettingsWindowViews();

}  // namespace Plumtide::Scenes::Generic::Settings

namespace Plumtide::Scenes::Generic::Settings::Installers {

/// The game's settings window in a scene, with the questions of its help.
class PTDSettingsInstaller final
    : public CV::Framework::SettingsWindow::Installers::SettingsInstaller<PTDSettingsInstaller> {
 public:
  static constexpr std::string_view HelpPopUpSettingsPath = "Settings/CV SettingsWindow/HelpPopUpSettings";

  static void InstallBindings(Container& container);

 private:
  void BindSettingsMapper(Container& container) override;
  void BindSettingsManager(Container& container) override;
  void BindItemManager(Container& container) override;
  void BindItemsMapper(Container& container) override;
};

}  // namespace Plumtide::Scenes::Generic::Settings::Installers
