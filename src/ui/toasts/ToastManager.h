#pragma once

#include <vector>

#include "framework/core/clearable/IClearable.h"
#include "platform/container/Inject.h"
#include "ui/toasts/IToastControllerManager.h"
#include "ui/toasts/IToastManager.h"
#include "ui/toasts/IToastViewManager.h"

namespace CV::Framework::ToastNotifications::Managers {
using CV::Framework::Clearable::IClearable;

/// Starts one toast at a time, and only while the open ones are at rest. The newest takes the top of the stack.
class ToastManager final : public Object, public IToastManager, public IClearable {
 public:
  DESCRIBE_BASES(ToastManager, IToastManager, IClearable)

  void CloseToasts() override;
  void ClearToastQueue() override { _scheduledToastList.clear(); }
  void SetToastParent(Ref<Node> parent) override { _toastViewManager->SetParent(std::move(parent)); }
  void Clear() override;

 private:
  struct ScheduledToast {
    int Priority = 0;
    /// Makes the toast with the data that it was requested with.
    Action Creation;
  };

  void Enqueue(TypeId dataType, std::shared_ptr<ExternalData::ToastOpenData> data) override;
  void RegisterToast(TypeId dataType, Factories::ToastControllerType controllerType,
                     ToastViewCreator createMethod) override;

  void CheckToastQueue();
  Task<> CreateToast(TypeId dataType, std::shared_ptr<ExternalData::ToastOpenData> inputData);
  Task<> CreateAndOpen(TypeId dataType, std::shared_ptr<ExternalData::ToastOpenData> inputData);
  void OnOpenToast(const std::shared_ptr<Toast::IToastController>& toast);
  void UpdateOrders();

  /// By priority, then by the time of the request.
  std::vector<ScheduledToast> _scheduledToastList;
  Inject<IToastViewManager> _toastViewManager;
  Inject<IToastControllerManager> _toastControllerManager;
  /// The newest first.
  std::vector<std::shared_ptr<Toast::IToastController>> _toastList;
  bool _isToastCreating = false;
};

}  // namespace CV::Framework::ToastNotifications::Managers
