#pragma once

// The game's login scene: its guest button signs in at once, its terms come in a pop-up of their own, and a finished
// sign-in is left to the application's states.

#include <string>

#include "accounts/ui/LoginScene.h"
#include "accounts/ui/PTDLoginUIFactory.h"

namespace CV::Framework::Analytics::SignalBus {
class IAnalyticsSignalSender;
}
namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories
namespace Plumtide::Services::FTUE {
class IFtueService;
}

namespace Plumtide::Scenes::Login {

using namespace CV::Framework::Login::UI;
using CV::Framework::Analytics::SignalBus::IAnalyticsSignalSender;

class PTDLoginUIMapper final : public LoginUIMapper {
 private:
  void RegisterLoginMainPresenter() override;

  Inject<IPTDLoginUIFactory> _loginUIFactory;
};

/// Its guest button makes a guest and signs in, without asking for a name.
class PTDLoginMainPresenter final : public LoginMainPresenter {
 private:
  void ViewOnButtonGuestLoginEvent() override;
};

class PTDLoginUIController final : public CV::Framework::SplashScreen::Login::LoginUiController {
 private:
  void OnLoginStateChangedToSignedInIdle(CV::Framework::SharedModels::Login::LoginState state) override;
  /// The application's states take the player on from here.
  void OnSignedIn() override;

  Inject<IAnalyticsSignalSender> _analyticsManager;
  Inject<Services::FTUE::IFtueService> _ftueService;
  Inject<ISignalSender> _signalSender;
};

/// Marks the start of the login screen for the analytics.
class LoginInitializer final : public Object, public IInitializable {
 public:
  void Initialize() override;

 private:
  Inject<IAnalyticsSignalSender> _analyticsManager;
  Inject<CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;
};

class PtdLoginInstaller final : public CV::Framework::SplashScreen::Login::LoginInstaller {
 public:
  void InstallBindings(Container& container) override;

 private:
  void BindLoginUIMapper(Container& container) override { container.Bind<PTDLoginUIMapper>().NonLazy(); }
  void BindLoginUIController(Container& container) override { container.Bind<PTDLoginUIController>().NonLazy(); }
  void OpenMainPresenter() override { WindowManager->Open<PTDLoginMainPresenter>(); }
};

/// The views that the login scene's templates name.
void RegisterLoginViews();

}  // namespace Plumtide::Scenes::Login
