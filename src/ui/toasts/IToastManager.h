#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/core/TypeId.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"
#include "ui/toasts/ToastOpenData.h"

namespace CV::Framework::ToastNotifications::Toast {
class ToastControllerBase;
class ToastViewBase;
}  // namespace CV::Framework::ToastNotifications::Toast

namespace CV::Framework::ToastNotifications::Managers {

/// How the toasts for one class of open data are made.
struct ToastKind {
  std::shared_ptr<Toast::ToastControllerBase> (*Construct)() = nullptr;
  Callback<Task<Ref<Toast::ToastViewBase>>(Ref<Node> parent, const ExternalData::ToastOpenData& data)> CreateView;
};

/// A scene's queue of the small notices that slide in at its edge.
class IToastManager {
 public:
  virtual ~IToastManager() = default;

  /// Queues a toast behind those of the same or a lower priority: `OpenToast(ErrorToastData("error_key", true))`.
  template <std::derived_from<ExternalData::ToastOpenData> TOpenData>
  void OpenToast(TOpenData inputData) {
    Enqueue(TypeId::Of<TOpenData>(), std::make_shared<TOpenData>(std::move(inputData)));
  }

  /// `createMethod` is a method of the factory that takes the parent, and if it likes the open data, and gives a task
  /// of the view. A later registration replaces an earlier one.
  template <class TController, class TOpenData, class TFactory, Method CreateMethod>
  void RegisterToast(TFactory* factory, CreateMethod createMethod) {
    const auto construct = []() -> std::shared_ptr<Toast::ToastControllerBase> { return Make<TController>(); };
    const auto createView = [=](Ref<Node> parent, [[maybe_unused]] const ExternalData::ToastOpenData& data) {
      if constexpr (std::invocable<CreateMethod, TFactory*, Ref<Node>>) {
        return AsToastView(std::invoke(createMethod, factory, parent));
      } else {
        return AsToastView(std::invoke(createMethod, factory, parent, static_cast<const TOpenData&>(data)));
      }
    };
    AddKind(TypeId::Of<TOpenData>(), {construct, {LifetimeOf(factory), createView}});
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
  virtual void AddKind(TypeId dataType, ToastKind kind) = 0;

 private:
  template <class TView>
  static Task<Ref<Toast::ToastViewBase>> AsToastView(Task<Ref<TView>> creation) {
    co_return co_await creation;
  }
};

}  // namespace CV::Framework::ToastNotifications::Managers

namespace Plumtide {
using CV::Framework::ToastNotifications::Managers::IToastManager;
}
