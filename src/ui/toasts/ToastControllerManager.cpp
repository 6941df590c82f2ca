/*
 * Looks up the controller type registered for a class of open data and has the factory build it. A
 * class without an entry is logged and gives null, which makes the queue skip that toast.
 */
#include "ui/toasts/ToastControllerManager.h"

#include "framework/core/logging/CVLog.h"
#include "platform/core/OrderedMap.h"
#include "ui/toasts/ToastLogType.h"

using CV::Framework::ToastNotifications::Toast::IToastController;

namespace CV::Framework::ToastNotifications::Managers {

std::shared_ptr<IToastController> ToastControllerManager::CreateController(TypeId dataType) {
  const Factories::ToastControllerType* controllerType = Find(_controllers, dataType);
  if (controllerType == nullptr) {
    CVLog::LogError(LogType::ToastNotification, "Toast controller for {0} didn't register.", dataType.FullName());
    return nullptr;
  }
  return _controllerFactory->CreateToastController(*controllerType);
}

}  // namespace CV::Framework::ToastNotifications::Managers
