#pragma once

#include <functional>

#include "framework/core/windows/IWindowView.h"
#include "platform/core/TypeId.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core {

/// Takes the view that was made, or none if that failed.
using ViewCallback = Callback<void(Ref<WindowSystem::Windows::IWindowView>)>;
/// Makes a window's view under the parent, and calls back at once or later.
using ViewCreator = Callback<void(Ref<Node> parent, ViewCallback onCreated)>;

/// Tells a scene's window manager how each window gets its view. A later creator replaces an earlier one.
class IWindowRegistration {
 public:
  virtual ~IWindowRegistration() = default;

  template <class TController>
  void Register(ViewCreator creator) {
    AddViewCreator(TypeId::Of<TController>(), std::move(creator));
  }

  /// For a method, or a lambda, that takes the parent and gives a task of the view:
  /// `Register<ShopPresenter>(_factory.Get(), &ShopFactory::CreateShopView)`.
  template <class TController, class Owner, class Function>
  void Register(Owner* owner, Function create) {
    Register<TController>({LifetimeOf(owner), [=](Ref<Node> parent, ViewCallback onCreated) {
                             if constexpr (Method<Function>) {
                               Deliver(std::invoke(create, owner, parent), onCreated);
                             } else {
                               Deliver(create(parent), onCreated);
                             }
                           }});
  }

 protected:
  virtual void AddViewCreator(TypeId controller, ViewCreator creator) = 0;

 private:
  /// Calls back even if the creation fails, or the window would hold its layer for ever.
  template <class TView>
  static Task<> Deliver(Task<Ref<TView>> creation, ViewCallback onCreated) {
    co_await Completion{creation.Untyped()};
    onCreated(creation.IsCompletedSuccessfully() ? creation.Result() : Ref<TView>());
    co_await creation;
  }
};

}  // namespace CV::Framework::Core
