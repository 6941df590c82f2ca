/*
 * Makes the view for a controller through the creator registered for its class, then joins the
 * two. The joining sits in a callback, because a creator may deliver its view after CreateView has
 * returned.
 */
#include "framework/core/mvc/ViewManager.h"

#include "framework/core/factories/Factory.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/container/Container.h"
#include "platform/core/OrderedMap.h"
#include "platform/widgets/Canvas.h"

using CV::Framework::Core::MVC::Parameters::IParameters;

namespace CV::Framework::Core::MVC {

void ControllerFactory::InjectInto(Object& controller) { _diContainer->InjectInto(controller); }

void ViewManager::AddViewCreator(TypeId controllerType, ViewCreator creator) {
  _viewCreators[controllerType] = std::move(creator);
}

void ViewManager::CreateView(TypeId controllerType, std::shared_ptr<IController> controller,
                             std::shared_ptr<IParameters> inputData, Ref<Node> parent, Action onCreated) {
  const ViewCreator* creator = Find(_viewCreators, controllerType);
  if (creator == nullptr) throw std::out_of_range(fmt::format("No view is registered for {}", controllerType.Name()));
  if (!parent) parent = &_windowManagerFactory->GetMainCanvas()->GetNode();

  // Captures by value, which keeps the controller and its input alive until the view comes.
  const auto applyView = [=](Ref<IView> view) {
    if (!view) throw NullReferenceException(fmt::format("Couldn't create View: {0}", controllerType.Name()));
    // The view holds its controller through this handler, so that a caller need not.
    view->DestroyEvent.Subscribe(view.GetLifetime(), [controller] {});
    view->Disable();
    // Opened before the view is applied, so the model already holds its state and parameters when
    // the view receives it. The caller hears of the view last, when both are joined.
    controller->Open(inputData);
    controller->ApplyView(*view);
    onCreated();
  };
  (*creator)(parent, inputData, {this, applyView});
}

}  // namespace CV::Framework::Core::MVC
