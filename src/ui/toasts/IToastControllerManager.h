#pragma once

#include "ui/toasts/IToastControllerFactory.h"

namespace CV::Framework::ToastNotifications::Managers {

/// Which class of controller runs the toasts of each class of open data.
class IToastControllerManager {
 public:
  virtual ~IToastControllerManager() = default;

  /// A later registration for the same open data replaces an earlier one.
  template <class TController, class TOpenData>
  void RegisterController() {
    RegisterController(TypeId::Of<TOpenData>(), Factories::ToastControllerType::Of<TController>());
  }

  template <class TOpenData>
  std::shared_ptr<Toast::IToastController> CreateController() {
    return CreateController(TypeId::Of<TOpenData>());
  }

  virtual void RegisterController(TypeId dataType, Factories::ToastControllerType controllerType) = 0;
  /// Null, and logged, for open data whose controller was never registered.
  virtual std::shared_ptr<Toast::IToastController> CreateController(TypeId dataType) = 0;
};

}  // namespace CV::Framework::ToastNotifications::Managers
