/*
 * Keeps which controller type each class of open data gets, keyed by the data's type id, and
 * leaves the building to the injected factory.
 */
#pragma once

#include <map>

#include "platform/container/Inject.h"
#include "ui/toasts/IToastControllerManager.h"

namespace CV::Framework::ToastNotifications::Managers {

class ToastControllerManager final : public Object, public IToastControllerManager {
 public:
  DESCRIBE_BASES(ToastControllerManager, IToastControllerManager)

  using IToastControllerManager::CreateController;
  using IToastControllerManager::RegisterController;

  // Registering the same class again replaces its controller type, and controllers that were
  // already made are not touched.
  void RegisterController(TypeId dataType, Factories::ToastControllerType controllerType) override {
    _controllers.insert_or_assign(dataType, controllerType);
  }
  std::shared_ptr<Toast::IToastController> CreateController(TypeId dataType) override;

 private:
  std::map<TypeId, Factories::ToastControllerType> _controllers;
  Inject<Factories::IToastControllerFactory> _controllerFactory;
};

}  // namespace CV::Framework::ToastNotifications::Managers
