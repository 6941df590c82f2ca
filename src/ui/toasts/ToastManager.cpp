#include "ui/toasts/ToastManager.h"

#include <algorithm>
#include <ranges>

#include "framework/core/logging/CVLog.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/container/Container.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/TypeName.h"
#include "platform/widgets/Canvas.h"
#include "ui/toasts/ToastController.h"

using CV::Framework::ToastNotifications::ExternalData::ToastOpenData;
using CV::Framework::ToastNotifications::Toast::IToastController;
using CV::Framework::ToastNotifications::Toast::ToastControllerBase;
using CV::Framework::ToastNotifications::Toast::ToastState;
using CV::Framework::ToastNotifications::Toast::ToastViewBase;

namespace CV::Framework::ToastNotifications::Managers {

void ToastManager::Enqueue(TypeId dataType, std::shared_ptr<ToastOpenData> data) {
  const auto place = std::ranges::upper_bound(_scheduledToastList, data->Priority, {}, &Request::Priority);
  _scheduledToastList.insert(place, {data->Priority, dataType, data});
  CheckToastQueue();
}

void ToastManager::CloseToasts() {
  const auto toasts = _toastList;
  for (const auto& toast : toasts | std::views::reverse) toast->Close();
}

void ToastManager::Clear() {
  ClearToastQueue();
  CloseToasts();
}

void ToastManager::CheckToastQueue() {
  std::erase_if(_toastList, [](const auto& toast) { return toast->GetState() == ToastState::Closed; });
  if (_isToastCreating || _scheduledToastList.empty() || std::ssize(_toastList) >= MaxToastCount) return;
  if (std::ranges::any_of(_toastList, &IToastController::IsAnimating)) return;

  Request next = std::move(_scheduledToastList.front());
  _scheduledToastList.erase(_scheduledToastList.begin());
  CreateToast(std::move(next));
}

Task<> ToastManager::CreateToast(Request request) {
  _isToastCreating = true;
  const Task<> creation = CreateAndOpen(std::move(request));
  co_await Completion{creation};
  // A toast that could not be made must not hold up the others.
  _isToastCreating = false;
  CheckToastQueue();
  creation.Result();
}

Task<> ToastManager::CreateAndOpen(Request request) {
  const ToastKind* kind = Find(_kinds, request.DataType);
  if (kind == nullptr) {
    co_return CVLog::LogError(LogType::ToastNotification, "Toast controller for {0} didn't register.",
                              request.DataType.FullName());
  }
  const std::shared_ptr<ToastControllerBase> toast = kind->Construct();
  _diContainer->InjectInto(*toast);

  const Ref<Node> parent = _parent ? _parent : &_windowManagerFactory->GetMainCanvas()->GetNode();
  const Ref<ToastViewBase> view = co_await kind->CreateView(parent, *request.Data);
  if (!view) throw std::runtime_error(fmt::format("Couldn't create View: {0}", TypeNameOf(*toast)));
  view->Disable();
  OnOpenToast(toast);
  toast->Open(*view, request.Data);
}

void ToastManager::OnOpenToast(const std::shared_ptr<ToastControllerBase>& toast) {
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
    if (state != ToastState::Opening && state != ToastState::Opened && state != ToastState::ChangingOrder) continue;
    toast->SetOrder(order++, offset);
    offset += toast->ViewHeight();
  }
}

}  // namespace CV::Framework::ToastNotifications::Managers
