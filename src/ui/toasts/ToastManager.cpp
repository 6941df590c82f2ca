/*
 * Holds the requests for toasts and starts the front one when no toast is being made or moving and
 * the number of open ones is below the limit. Starting goes through the controller manager and
 * then the view manager, which calls OnOpenToast once the view exists. From then on the toast's
 * events drive the queue: a toast that starts to open or close rearranges the stack, and one that
 * comes to rest lets the next request in.
 */
#include "ui/toasts/ToastManager.h"

#include <algorithm>
#include <ranges>

#include "ui/toasts/ToastController.h"

using CV::Framework::ToastNotifications::ExternalData::ToastOpenData;
using CV::Framework::ToastNotifications::Factories::ToastControllerType;
using CV::Framework::ToastNotifications::Toast::IToastController;
using CV::Framework::ToastNotifications::Toast::ToastState;

namespace CV::Framework::ToastNotifications::Managers {

void ToastManager::RegisterToast(TypeId dataType, ToastControllerType controllerType, ToastViewCreator createMethod) {
  _toastViewManager->RegisterView(dataType, std::move(createMethod));
  _toastControllerManager->RegisterController(dataType, controllerType);
}

void ToastManager::Enqueue(TypeId dataType, std::shared_ptr<ToastOpenData> data) {
  const int priority = data->Priority;
  // The upper bound lies after equal priorities, so requests of one priority keep their order:
  // with 3, 5, 5 waiting, a new 5 goes last and a new 4 goes right after the 3.
  const auto place = std::ranges::upper_bound(_scheduledToastList, priority, {}, &ScheduledToast::Priority);
  _scheduledToastList.insert(place, {priority, {this, [this, dataType, data] { CreateToast(dataType, data); }}});
  CheckToastQueue();
}

void ToastManager::CloseToasts() {
  // Copied because a toast without a view ends its closing at once, and CheckToastQueue then
  // erases from the list.
  const auto toasts = _toastList;
  for (const auto& toast : toasts | std::views::reverse) toast->Close();
}

void ToastManager::Clear() {
  // The requests go first, or a toast that finishes closing could start the next one.
  ClearToastQueue();
  CloseToasts();
}

void ToastManager::CheckToastQueue() {
  // Closed toasts must leave before the count below, or they would still take up places.
  std::erase_if(_toastList, [](const auto& toast) { return toast->GetState() == ToastState::Closed; });
  if (_isToastCreating || _scheduledToastList.empty() || std::ssize(_toastList) >= MaxToastCount) return;
  if (std::ranges::any_of(_toastList, &IToastController::IsAnimating)) return;

  // Taken out of the list before it runs, because a creation that ends at once calls
  // CheckToastQueue again.
  const Action creation = std::move(_scheduledToastList.front().Creation);
  _scheduledToastList.erase(_scheduledToastList.begin());
  creation();
}

Task<> ToastManager::CreateToast(TypeId dataType, std::shared_ptr<ToastOpenData> inputData) {
  _isToastCreating = true;
  const Task<> creation = CreateAndOpen(dataType, std::move(inputData));
  co_await Completion{creation};
  // A toast that could not be made must not hold up the others.
  _isToastCreating = false;
  CheckToastQueue();
  creation.Result();
}

Task<> ToastManager::CreateAndOpen(TypeId dataType, std::shared_ptr<ToastOpenData> inputData) {
  const auto toast = _toastControllerManager->CreateController(dataType);
  if (!toast) co_return;
  co_await _toastViewManager->CreateView(dataType, toast, std::move(inputData), {this, &ToastManager::OnOpenToast});
}

void ToastManager::OnOpenToast(const std::shared_ptr<IToastController>& toast) {
  // Until Open gives the toast a model its state is None, which counts as animating and holds back
  // the next request.
  _toastList.insert(_toastList.begin(), toast);
  toast->InitializedEvent.Subscribe(this, &ToastManager::UpdateOrders);
  toast->OnCloseEvent.Subscribe(this, &ToastManager::UpdateOrders);
  toast->OnAnimEndEvent.Subscribe(this, &ToastManager::CheckToastQueue);
}

void ToastManager::UpdateOrders() {
  int order = 0;
  float offset = 0;
  for (const auto& toast : _toastList) {
    const ToastState state = toast->GetState();
    // Closing toasts are passed over, so the older ones move into their place. With resting toasts
    // 80 and 100 high, the newest gets order 0 and offset 0, the other order 1 and offset 80.
    if (state != ToastState::Opening && state != ToastState::Opened && state != ToastState::ChangingOrder) continue;
    toast->SetOrder(order++, offset);
    offset += toast->ViewHeight();
  }
}

}  // namespace CV::Framework::ToastNotifications::Managers
