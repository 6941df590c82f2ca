#include "app/AppInstaller.h"

#include "app/connection/ConnectionIndicator.h"
#include "app/connection/ConnectionMonitorService.h"
#include "app/preloading/PTDPreloadingScreen.h"
#include "app/splash/SplashScene.h"
#include "app/splash/TimedSplashScreen.h"
#include "app/states/AppStatesService.h"
#include "platform/scene/ViewTypes.h"

namespace Plumtide {

namespace ConnectionMonitor = Scenes::Generic::ConnectionMonitor;
namespace SplashScreen = CV::Framework::SplashScreen;

void InstallAppStates(Container& container) {
  container.Bind<Services::AppStates::AppStatesService>();
  container.Bind<Services::AppStates::AppStateBehaviorFactory>();
  container.Bind<SplashScreen::Preloading::Configs::PreloadingConfig>();
}

void InstallConnectionMonitor(Container& container) {
  container.Bind<Services::Connection::Config::ConnectionMonitorConfig>();
  container.Bind<Services::Connection::ConnectionMonitorService>();
  container.Bind<ConnectionMonitor::Factory::ConnectionMonitorFactory>();
}

void RegisterAppViews() {
  ViewTypes::Register<SplashScreen::SplashScreenInstaller, SplashScreen::Preloading::PreloadingScreenInstaller,
                      SplashScreen::Preloading::UI::PreloadingScreenView, Scenes::Splash::SplashScreenInstaller,
                      Scenes::Splash::VersionShower, Scenes::Preloading::PTDPreloadingScreenInstaller,
                      ConnectionMonitor::ConnectionIndicatorView>();
}

}  // namespace Plumtide
