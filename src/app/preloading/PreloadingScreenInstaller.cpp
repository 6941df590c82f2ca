/*
 * Binds what the preloading scene needs and makes the screen's view. The mapper registers the
 * controller type together with the factory method that builds its view, and the bootstrap then
 * opens a window for that same controller type. InstallBindings fixes the overall sequence, while
 * products change the parts through InstallFactories and BindBootstrap.
 */
#include "app/preloading/PreloadingScreenInstaller.h"

#include "app/preloading/PreloadingScreenController.h"
#include "app/preloading/loadingtasks/LoadingProgressElementFactory.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/clearable/ClearableManager.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "ui/dialogs/DialogInstaller.h"

namespace CV::Framework::SplashScreen::Preloading::Factories {

// The template is kept in _screen after the first successful load, so later calls only instantiate
// it. A failed load leaves _screen empty, and the next call tries again.
Task<Ref<PreloadingScreenView>> PreloadingScreenFactory::CreatePreloadingScreenView(Ref<Node>) {
  if (!_screen) _screen = co_await _resourceManager->LoadAssetAsync<Template>(PreloadingScreenPath());
  if (_screen) co_return CreateObject<PreloadingScreenView>(_screen);
  CVLog::LogError(SplashScreenLogType::SplashScreenLoading, "PreloadingScreenFactory has no screen {0}",
                  PreloadingScreenPath());
  co_return nullptr;
}

}  // namespace CV::Framework::SplashScreen::Preloading::Factories

namespace CV::Framework::SplashScreen::Preloading {

using Factories::IPreloadingScreenFactory;
using Factories::LoadingProgressElementFactory;
using Factories::PreloadingScreenFactory;
using UI::PreloadingScreenController;

void PreloadingScreenMapper::Register() {
  // The method is named through the interface, so whichever IPreloadingScreenFactory is injected
  // makes the view.
  WindowRegistration->Register<PreloadingScreenController>(Factory.Get(),
                                                           &IPreloadingScreenFactory::CreatePreloadingScreenView);
}

void PreloadingScreenInstaller::InstallBindings(Container& container) {
  // Only the address is stored, so it is valid for no longer than the container lives.
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  CV::Framework::UI::Dialog::DialogInstaller::InstallBindings(container);
  // An override must still provide a mapper: the window that the bootstrap opens gets its view
  // through that registration.
  InstallFactories(container);
  BindBootstrap(container);
  // Nothing here asks for the manager, so it is marked to be created without waiting for a first
  // use.
  container.Bind<CV::Framework::Clearable::ClearableManager>().NonLazy();
}

void PreloadingScreenInstaller::InstallFactories(Container& container) {
  container.Bind<LoadingProgressElementFactory>();
  container.Bind<PreloadingScreenFactory>();
  container.Bind<PreloadingScreenMapper>();
}

void PreloadingScreenInstaller::BindBootstrap(Container& container) {
  // The controller type is named here and in PreloadingScreenMapper::Register, so a product with
  // its own controller has to change both.
  container.Bind<PreloadingScreenBootstrap<PreloadingScreenController>>();
}

}  // namespace CV::Framework::SplashScreen::Preloading
