#pragma once

#include "framework/assets/IResourceManager.h"
#include "framework/inventory/RewardOverviewWindow.h"

namespace CV::Framework::Inventory {

/// Each scene that shows rewards binds one.
class RewardOverviewWindowFactory final : public Factory {
 public:
  static constexpr const char* RewardOverviewWindowKey = "Inventory/RewardOverview.prefab";
  static constexpr const char* RewardOverviewWindowItemKey = "Inventory/ItemRewardOverview.prefab";

  Task<Ref<RewardOverviewWindowView>> CreateWindow(Ref<Node> parent);
  Task<Ref<RewardOverviewWindowItem>> CreateItem(BundleContentItem item, Ref<Node> parent);

 private:
  template <class T>
  Task<Ref<T>> CreateView(std::string key, Ref<Node> parent);

  Inject<IResourceManager> _resourceManager;
};

/// Gives a scene the plain window: its factory, and the creator of its view.
void InstallInventoryWindows(Container& container);
void RegisterInventoryViews();

}  // namespace CV::Framework::Inventory
