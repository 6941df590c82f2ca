/*
 * Binds the toast queue together with the two managers and the factory that it relies on. They
 * reach each other through injected members: the queue takes both managers, and the controller
 * manager takes the factory, so none of them constructs another itself.
 */
#include "ui/toasts/ToastInstaller.h"

#include "platform/container/Container.h"
#include "ui/toasts/ToastControllerFactory.h"
#include "ui/toasts/ToastControllerManager.h"
#include "ui/toasts/ToastManager.h"
#include "ui/toasts/ToastViewManager.h"

using CV::Framework::ToastNotifications::Factories::ToastControllerFactory;
using CV::Framework::ToastNotifications::Managers::ToastControllerManager;
using CV::Framework::ToastNotifications::Managers::ToastManager;
using CV::Framework::ToastNotifications::Managers::ToastViewManager;

namespace CV::Framework::ToastNotifications::Installers {

void ToastInstaller::InstallBindings(Container& container) {
  container.Bind<ToastControllerManager>().NonLazy();
  container.Bind<ToastControllerFactory>().NonLazy();
  container.Bind<ToastViewManager>().NonLazy();
  container.Bind<ToastManager>().NonLazy();
}

}  // namespace CV::Framework::ToastNotifications::Installers
