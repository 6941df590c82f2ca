#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/core/TypeId.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"
#include "ui/toasts/ToastOpenData.h"

namespace CV::Framework::ToastNotifications::Toast {
class IToastController;
class IToastView;
}  // namespace CV::Framework::ToastNotifications::Toast

namespace CV::Framework::ToastNotifications::Managers {

/// Makes the view of a toast under the given parent, for the open data that it was requested with. A null view
/// means that it could not be made.
using ToastViewCreator =
    Callback<Task<Ref<Toast::IToastView>>(Ref<Node> parent, const ExternalData::ToastOpenData& data)>;

/// The view as the queue holds it.
template <class TView>
Task<Ref<Toast::IToastView>> AsToastView(Task<Ref<TView>> creation) {
  co_return co_await creation;
}

/// A method of `factory` that takes the parent, and if it likes the open data, and gives a task of the view.
template <class TOpenData, class TFactory, Method CreateMethod>
ToastViewCreator MakeToastViewCreator(TFactory* factory, CreateMethod createMethod) {
  return {LifetimeOf(factory), [=](Ref<Node> parent, [[maybe_unused]] const ExternalData::ToastOpenData& data) {
            if constexpr (std::invocable<CreateMethod, TFactory*, Ref<Node>>) {
              return AsToastView(std::invoke(createMethod, factory, parent));
            } else {
              return AsToastView(std::invoke(createMethod, factory, parent, static_cast<const TOpenData&>(data)));
            }
          }};
}

/// Which view each class of open data gets, and where the views go.
class IToastViewManager {
 public:
  using OnCreateCallback = Callback<void(const std::shared_ptr<Toast::IToastController>&)>;

  virtual ~IToastViewManager() = default;

  /// Without one, or once it is gone, toasts go under the main canvas.
  virtual Ref<Node> Parent() const = 0;
  virtual void SetParent(Ref<Node> parent) = 0;

  /// A later registration for the same open data replaces an earlier one.
  template <class TOpenData, class TFactory, Method CreateMethod>
  void RegisterView(TFactory* factory, CreateMethod createMethod) {
    RegisterView(TypeId::Of<TOpenData>(), MakeToastViewCreator<TOpenData>(factory, createMethod));
  }

  template <std::derived_from<ExternalData::ToastOpenData> TOpenData>
  Task<> CreateView(std::shared_ptr<Toast::IToastController> toastController, std::shared_ptr<TOpenData> inputData,
                    OnCreateCallback onCreateCallback) {
    return CreateView(TypeId::Of<TOpenData>(), std::move(toastController), std::move(inputData),
                      std::move(onCreateCallback));
  }

  virtual void RegisterView(TypeId dataType, ToastViewCreator createMethod) = 0;
  /// Makes the view, hidden, hands the controller to `onCreateCallback`, and opens the controller with the view.
  /// Throws when the open data has no view registered, and when the view could not be made.
  virtual Task<> CreateView(TypeId dataType, std::shared_ptr<Toast::IToastController> toastController,
                            std::shared_ptr<ExternalData::ToastOpenData> inputData,
                            OnCreateCallback onCreateCallback) = 0;
};

}  // namespace CV::Framework::ToastNotifications::Managers
