/*
 * Keeps the function that creates the view for each class of open data, and the node that new
 * views are placed under.
 */
#pragma once

#include <map>

#include "platform/container/Inject.h"
#include "ui/toasts/IToastViewManager.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories

namespace CV::Framework::ToastNotifications::Managers {

class ToastViewManager final : public Object, public IToastViewManager {
 public:
  DESCRIBE_BASES(ToastViewManager, IToastViewManager)

  using IToastViewManager::CreateView;
  using IToastViewManager::RegisterView;

  Ref<Node> Parent() const override { return _parent; }
  // Applies to views created from now on. Null brings back the main canvas as the parent.
  void SetParent(Ref<Node> parent) override { _parent = std::move(parent); }

  // Registering a class again replaces its creator.
  void RegisterView(TypeId dataType, ToastViewCreator createMethod) override {
    _viewCreators.insert_or_assign(dataType, std::move(createMethod));
  }
  Task<> CreateView(TypeId dataType, std::shared_ptr<Toast::IToastController> toastController,
                    std::shared_ptr<ExternalData::ToastOpenData> inputData, OnCreateCallback onCreateCallback) override;

 private:
  std::map<TypeId, ToastViewCreator> _viewCreators;
  Inject<Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;
  // Null until SetParent is called, so Parent may return null even though views are being created.
  Ref<Node> _parent;
};

}  // namespace CV::Framework::ToastNotifications::Managers
