/*
 * Announces the splash to analytics and then on the signal bus, and fills the version label.
 */
#include "app/splash/SplashScene.h"

#include "app/splash/SplashLoadedSignal.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/signals/SignalBus.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/IAnalyticsSignalSender.h"

using Plumtide::Scenes::Splash::Signals::SplashLoadedSignal;

namespace Plumtide::Scenes::Splash {
namespace {

class SplashScreenBootstrap final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _analyticsManager->Send<Services::Analytics::Signals::AppLoading::AppLoadingSplashScreenSignal>();
    _signalSender->SendEmpty<SplashLoadedSignal>();
  }

 private:
  Inject<IAnalyticsSignalSender> _analyticsManager;
  Inject<ISignalSender> _signalSender;
};

}  // namespace

void SplashScreenInstaller::InstallBindings(Container& container) {
  // Makes this scene's container the one that CurrentContainer hands out.
  CurrentContainer::DiContainer = &container;
  container.Bind<SplashScreenBootstrap>();
}

void VersionShower::OnEnable() {
  const std::string version = "Version: " + Engine::GameInfo::GameVersion();
  // Set before the lookup, so the label has the game's version even where no GameInfo can be
  // resolved.
  _text->SetText(version);
  const auto gameInfo = Engine::Core::DynamicInjection::TryResolve<Engine::GameInfo>();
  if (!gameInfo) return;
  // Tied to _enabled, which OnDisable renews. With versions 1.2 and 7 the label reads "Version:
  // 1.2 Server: 7"; an empty server version leaves it as it is.
  gameInfo->ServerVersion.Subscribe(_enabled, [this, version](const std::string& serverVersion) {
    if (!serverVersion.empty()) _text->SetText(version + " Server: " + serverVersion);
  });
}

}  // namespace Plumtide::Scenes::Splash
