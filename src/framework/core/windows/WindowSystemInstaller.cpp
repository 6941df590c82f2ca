/*
 * Binds the window system's services into the container it is given, and registers its view
 * classes with `ViewTypes`. The two are separate calls: bindings belong to one container, while
 * the registration takes none.
 */
#include "framework/core/windows/WindowSystemInstaller.h"

#include "framework/core/windows/AnimatorTransitionController.h"
#include "framework/core/windows/Blocker.h"
#include "framework/core/windows/WindowChrome.h"
#include "framework/core/windows/WindowManager.h"
#include "framework/core/windows/WindowManagerFactory.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"

using CV::Framework::Core::WindowSystem::Animation::AnimatorTransitionController;
using CV::Framework::Core::WindowSystem::Commands::CommandFactory;
using CV::Framework::Core::WindowSystem::Factories::WindowManagerFactory;

namespace CV::Framework::Core::WindowSystem {

void WindowSystemInstaller::InstallBindings(Container& container) {
  // The manager injects both factories through their interfaces, so a container that lacks either
  // cannot supply it.
  container.Bind<WindowManagerFactory>().NonLazy();
  container.Bind<CommandFactory>().NonLazy();
  container.Bind<WindowManager>().NonLazy();
}

void RegisterWindowSystemViews() { ViewTypes::Register<AnimatorTransitionController, Blocker, WindowChrome>(); }

}  // namespace CV::Framework::Core::WindowSystem
