/*
 * Makes parts of the app known to the platform: the connection monitor's classes to a container,
 * and the view classes of the splash, preloading and connection screens to the view registry. The
 * two functions share no state.
 */
#include "app/AppInstaller.h"

#include "app/connection/ConnectionIndicator.h"
#include "app/connection/ConnectionMonitorService.h"
#include "app/preloading/PTDPreloadingScreen.h"
#include "app/splash/SplashScene.h"
#include "app/splash/TimedSplashScreen.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"

namespace Plumtide {

namespace ConnectionMonitor = Scenes::Generic::ConnectionMonitor;
namespace SplashScreen = CV::Framework::SplashScreen;

void InstallConnectionMonitor(Container& container) {
  // The config, the service and the factory are bound in the container the caller passes, so its
  // scope decides where they can be resolved.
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
