#include "app/preloading/PreloadingScreenInstaller.h"

#include "app/preloading/PreloadingScreenController.h"
#include "app/preloading/tasks/LoadingProgressElementFactory.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/clearable/ClearableManager.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "ui/dialogs/DialogInstaller.h"

namespace CV::Framework::SplashScreen {

Task<Ref<PreloadingScreenView>> PreloadingScreenFactory::CreatePreloadingScreenView(Ref<Node>) {
  if (!_screen) _screen = co_await _resourceManager->LoadAssetAsync<Template>(PreloadingScreenPath());
  if (_screen) co_return CreateObject<PreloadingScreenView>(_screen);
  CVLog::LogError(SplashScreenLogType::SplashScreenLoading, "PreloadingScreenFactory has no screen {0}",
                  PreloadingScreenPath());
  co_return nullptr;
}

void PreloadingScreenMapper::Register() {
  WindowRegistration->Register<PreloadingScreenController>(Factory.Get(),
                                                           &IPreloadingScreenFactory::CreatePreloadingScreenView);
}

void PreloadingScreenInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  InstallWindowSystem(container);
  UI::InstallDialogs(container);
  InstallFactories(container);
  BindBootstrap(container);
  container.Bind<CV::Framework::Clearable::ClearableManager>().NonLazy();
}

void PreloadingScreenInstaller::InstallFactories(Container& container) {
  container.Bind<LoadingProgressElementFactory>();
  container.Bind<PreloadingScreenFactory>();
  container.Bind<PreloadingScreenMapper>();
}

void PreloadingScreenInstaller::BindBootstrap(Container& container) {
  container.Bind<PreloadingScreenBootstrap<PreloadingScreenController>>();
}

}  // namespace CV::Framework::SplashScreen
