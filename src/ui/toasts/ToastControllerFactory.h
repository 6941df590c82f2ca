/*
 * Declares the factory for toast controllers, which is given its container by injection and passes
 * that container's services on to each controller it makes.
 */
#pragma once

#include "platform/container/Inject.h"
#include "ui/toasts/IToastControllerFactory.h"

namespace CV::Framework::ToastNotifications::Factories {

class ToastControllerFactory final : public Object, public IToastControllerFactory {
 public:
  DESCRIBE_BASES(ToastControllerFactory, IToastControllerFactory)

  std::shared_ptr<Toast::IToastController> CreateToastController(const ToastControllerType& controllerType) override;

 private:
  Inject<Container> _diContainer;
};

}  // namespace CV::Framework::ToastNotifications::Factories
