#pragma once

#include <map>
#include <vector>

#include "framework/core/clearable/IClearable.h"
#include "platform/container/Inject.h"
#include "ui/toasts/IToastManager.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories

namespace CV::Framework::ToastNotifications {

enum class LogType { ToastNotification };
DESCRIBE_ENUM(LogType, ToastNotification)

}  // namespace CV::Framework::ToastNotifications

namespace CV::Framework::ToastNotifications::Managers {
using CV::Framework::Clearable::IClearable;

/// Starts one toast at a time, and only while the open ones are at rest. The newest takes the top of the stack.
class ToastManager final : public Object, public IToastManager, public IClearable {
 public:
  DESCRIBE_BASES(ToastManager, IToastManager, IClearable)

  void CloseToasts() override;
  void ClearToastQueue() override { _scheduledToastList.clear(); }
  void SetToastParent(Ref<Node> parent) override { _parent = std::move(parent); }
  void Clear() override;

 private:
  struct Request {
    int Priority;
    TypeId DataType;
    std::shared_ptr<ExternalData::ToastOpenData> Data;
  };

  void Enqueue(TypeId dataType, std::shared_ptr<ExternalData::ToastOpenData> data) override;
  void AddKind(TypeId dataType, ToastKind kind) override { _kinds[dataType] = std::move(kind); }

  void CheckToastQueue();
  Task<> CreateToast(Request request);
  Task<> CreateAndOpen(Request request);
  void OnOpenToast(const std::shared_ptr<Toast::ToastControllerBase>& toast);
  void UpdateOrders();

  Inject<Container> _diContainer;
  Inject<Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;

  std::map<TypeId, ToastKind> _kinds;
  /// By priority, then by the time of the request.
  std::vector<Request> _scheduledToastList;
  /// The newest first.
  std::vector<std::shared_ptr<Toast::ToastControllerBase>> _toastList;
  Ref<Node> _parent;
  bool _isToastCreating = false;
};

}  // namespace CV::Framework::ToastNotifications::Managers
