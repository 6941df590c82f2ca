/*
 * Creates a toast's view with the creator registered for its class of open data and joins it to
 * its controller. The task ends once the controller has opened the view. A missing creator or an
 * empty result throws, and the failure reaches the caller through the task.
 */
#include "ui/toasts/ToastViewManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/TypeName.h"
#include "platform/widgets/Canvas.h"
#include "ui/toasts/ToastController.h"

using CV::Framework::ToastNotifications::ExternalData::ToastOpenData;
using CV::Framework::ToastNotifications::Toast::IToastController;
using CV::Framework::ToastNotifications::Toast::IToastManipulator;
using CV::Framework::ToastNotifications::Toast::IToastView;

namespace CV::Framework::ToastNotifications::Managers {

Task<> ToastViewManager::CreateView(TypeId dataType, std::shared_ptr<IToastController> toastController,
                                    std::shared_ptr<ToastOpenData> inputData, OnCreateCallback onCreateCallback) {
  const ToastViewCreator* creator = Find(_viewCreators, dataType);
  if (creator == nullptr) {
    throw std::out_of_range(fmt::format("Toast view for {0} didn't register.", dataType.FullName()));
  }
  // A parent given through SetParent comes before the main canvas.
  const Ref<Node> parent = _parent ? _parent : &_windowManagerFactory->GetMainCanvas()->GetNode();
  const Ref<IToastView> view = co_await (*creator)(parent, *inputData);
  if (!view) throw std::runtime_error(fmt::format("Couldn't create View: {0}", TypeNameOf(*toastController)));
  view->Disable();
  // Runs before Open so that the queue is already subscribed if the toast raises its first event
  // while opening.
  onCreateCallback(toastController);
  dynamic_cast<IToastManipulator&>(*toastController).Open(*view, inputData);
}

}  // namespace CV::Framework::ToastNotifications::Managers
