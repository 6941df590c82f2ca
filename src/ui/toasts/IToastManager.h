#pragma once

#include <concepts>
#include <memory>

#include "ui/toasts/IToastControllerFactory.h"
#include "ui/toasts/IToastViewManager.h"

namespace CV::Framework::ToastNotifications::Managers {

/// A scene's queue of the small notices that slide in at its edge.
class IToastManager {
 public:
  virtual ~IToastManager() = default;

  /// Queues a toast behind those of the same or a lower priority: `OpenToast(ErrorToastData("error_key", true))`.
  template <std::derived_from<ExternalData::ToastOpenData> TOpenData>
  void OpenToast(TOpenData inputData) {
    Enqueue(TypeId::Of<TOpenData>(), std::make_shared<TOpenData>(std::move(inputData)));
  }

  /// Toasts opened with a TOpenData are run by a TController, and their view is made by `createMethod`, a method of
  /// `factory` that takes the parent, and if it likes the open data, and gives a task of the view. A later
  /// registration for the same open data replaces an earlier one.
  template <class TController, class TOpenData, class TFactory, Method CreateMethod>
  void RegisterToast(TFactory* factory, CreateMethod createMethod) {
    RegisterToast(TypeId::Of<TOpenData>(), Factories::ToastControllerType::Of<TController>(),
                  MakeToastViewCreator<TOpenData>(factory, createMethod));
  }

  /// Closes the open toasts, the oldest first.
  virtual void CloseToasts() = 0;
  /// Drops the toasts that still wait.
  virtual void ClearToastQueue() = 0;
  /// Without one, toasts go under the main canvas.
  virtual void SetToastParent(Ref<Node> parent) = 0;

  /// How many are shown at once.
  int MaxToastCount = 1;

 protected:
  virtual void Enqueue(TypeId dataType, std::shared_ptr<ExternalData::ToastOpenData> data) = 0;
  /// Hands the view's creator and the controller's class to the managers that keep them.
  virtual void RegisterToast(TypeId dataType, Factories::ToastControllerType controllerType,
                             ToastViewCreator createMethod) = 0;
};

}  // namespace CV::Framework::ToastNotifications::Managers

namespace Plumtide {
using CV::Framework::ToastNotifications::Managers::IToastManager;
}
