#pragma once

#include <concepts>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/TypeId.h"

namespace CV::Framework::ToastNotifications::Toast {
class IToastController;
class ToastControllerBase;
}  // namespace CV::Framework::ToastNotifications::Toast

namespace CV::Framework::ToastNotifications::Factories {

/// A class of toast controller, made with its parameterless constructor.
struct ToastControllerType {
  template <std::derived_from<Toast::ToastControllerBase> TController>
  static ToastControllerType Of() {
    return {TypeId::Of<TController>(),
            []() -> std::shared_ptr<Toast::ToastControllerBase> { return Make<TController>(); }};
  }

  TypeId Type;
  std::shared_ptr<Toast::ToastControllerBase> (*Construct)() = nullptr;
};

/// Makes the toasts' controllers for a scene, with their services from the scene.
class IToastControllerFactory {
 public:
  virtual ~IToastControllerFactory() = default;

  virtual std::shared_ptr<Toast::IToastController> CreateToastController(const ToastControllerType& controllerType) = 0;
};

}  // namespace CV::Framework::ToastNotifications::Factories
