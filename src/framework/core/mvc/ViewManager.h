/*
 * Opens elements by the class of their controller. The templates turn that class into a TypeId and
 * pass it to virtual functions that know only the base interfaces, so one implementation serves
 * every controller class. A class must be registered with a creator before it is opened; Open then
 * makes and injects the controller, and has CreateView find the creator and attach the view.
 */
#pragma once

#include <map>
#include <memory>

#include "framework/core/mvc/Controller.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories

namespace CV::Framework::Core::MVC::Factories {

class IControllerFactory {
 public:
  virtual ~IControllerFactory() = default;

  template <class TController>
  std::shared_ptr<TController> CreateController() {
    // Injection follows construction, so a controller's constructor cannot yet use what InjectInto
    // supplies.
    auto controller = Make<TController>();
    InjectInto(*controller);
    return controller;
  }

 protected:
  // Kept apart from CreateController because a template cannot be virtual; only this step needs
  // the container.
  virtual void InjectInto(Object& controller) = 0;
};

}  // namespace CV::Framework::Core::MVC::Factories

namespace CV::Framework::Core::MVC {

using Factories::IControllerFactory;

class ControllerFactory final : public Object, public IControllerFactory {
 public:
  DESCRIBE_BASES(ControllerFactory, IControllerFactory)

 private:
  void InjectInto(Object& controller) override;

  Inject<Container> _diContainer;
};

/// Takes the view that was made, or none if that failed.
using ViewCallback = Callback<void(Ref<IView>)>;
using ViewCreator =
    Callback<void(Ref<Node> parent, std::shared_ptr<Parameters::IParameters> inputData, ViewCallback onCreated)>;

}  // namespace CV::Framework::Core::MVC

namespace CV::Framework::Core::MVC::Managers {

using Parameters::IParameters;

/// Opens elements by the class of their controller.
class IViewManager {
 public:
  virtual ~IViewManager() = default;

  // The key is the exact class: a creator registered for a base controller is not found when a
  // class derived from it is opened.
  template <class TController>
  void Register(ViewCreator creator) {
    AddViewCreator(TypeId::Of<TController>(), std::move(creator));
  }

  /// Returns the controller at once; its view may come later. Without a parent that goes under the main canvas.
  template <class TController>
  std::shared_ptr<TController> Open(std::shared_ptr<IParameters> inputData = nullptr, Ref<Node> parent = {},
                                    Callback<void(const std::shared_ptr<TController>&)> onViewCreatedCallback = {}) {
    const auto controller = Controllers().CreateController<TController>();
    // Binds the typed controller into a plain Action, since CreateView knows it only as an
    // IController. The Action also shares ownership of the controller while it waits for the view.
    CreateView(TypeId::Of<TController>(), controller, std::move(inputData), std::move(parent),
               {onViewCreatedCallback.Owner(), [=] { onViewCreatedCallback(controller); }});
    return controller;
  }

 protected:
  virtual Factories::IControllerFactory& Controllers() = 0;
  virtual void AddViewCreator(TypeId controllerType, ViewCreator creator) = 0;
  virtual void CreateView(TypeId controllerType, std::shared_ptr<IController> controller,
                          std::shared_ptr<IParameters> inputData, Ref<Node> parent, Action onCreated) = 0;
};

}  // namespace CV::Framework::Core::MVC::Managers

namespace CV::Framework::Core::MVC {

using Managers::IViewManager;

// The virtual base lets a derived class combine this with another interface that also inherits
// IViewManager virtually, and still have just one. The overrides are final, so such a class cannot
// change how views are made.
class ViewManager : public Object, public virtual IViewManager {
 public:
  DESCRIBE_BASES(ViewManager, IViewManager)

 private:
  IControllerFactory& Controllers() final { return *_controllerFactory; }
  void AddViewCreator(TypeId controllerType, ViewCreator creator) final;
  void CreateView(TypeId controllerType, std::shared_ptr<IController> controller,
                  std::shared_ptr<Parameters::IParameters> inputData, Ref<Node> parent, Action onCreated) final;

  Inject<IControllerFactory> _controllerFactory;
  Inject<WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;
  // Holds one creator for each controller class; registering a class again replaces its creator.
  std::map<TypeId, ViewCreator> _viewCreators;
};

}  // namespace CV::Framework::Core::MVC
