/*
 * Logs the active scene, waits 1.4 seconds and moves from the splash scene to the preloading
 * scene.
 */
#include "app/splash/TimedSplashScreen.h"

#include "engine/scenes/SceneTransitionUtils.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/ISceneNamesConfig.h"
#include "framework/core/clearable/ClearableManager.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::SplashScreen {
namespace {

constexpr Seconds SplashTime = 1400ms;

class SplashScreenBootstrap final : public Object, public IInitializable {
 public:
  // The task is not awaited, so initialising goes on while the delay runs.
  void Initialize() override { Run(); }

 private:
  Task<> Run() {
    EngineLog::Info("scene started: " + Scene::Active()->Name());
    co_await Delay(SplashTime);
    SceneTransitionUtils::MakeTransition(_sceneNamesConfig->Splash(), _sceneNamesConfig->Preloading());
  }

  Inject<ISceneNamesConfig> _sceneNamesConfig;
};

}  // namespace

void SplashScreenInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  container.Bind<SplashScreenBootstrap>();
  // NonLazy has it created with the container, though nothing here asks for it.
  container.Bind<CV::Framework::Clearable::ClearableManager>().NonLazy();
}

}  // namespace CV::Framework::SplashScreen
