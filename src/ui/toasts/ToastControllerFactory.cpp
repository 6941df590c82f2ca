/*
 * Builds the controller that the registered type describes, then fills its injected members from
 * the container, so the caller receives it with its services in place.
 */
#include "ui/toasts/ToastControllerFactory.h"

#include "platform/container/Container.h"
#include "ui/toasts/ToastController.h"

using CV::Framework::ToastNotifications::Toast::IToastController;

namespace CV::Framework::ToastNotifications::Factories {

std::shared_ptr<IToastController> ToastControllerFactory::CreateToastController(
    const ToastControllerType& controllerType) {
  auto toast = controllerType.Construct();
  _diContainer->InjectInto(*toast);
  return toast;
}

}  // namespace CV::Framework::ToastNotifications::Factories
