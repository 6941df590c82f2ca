#pragma once

#include "framework/assets/ViewFactory.h"
#include "framework/rewardwindow/RewardOverviewWindow.h"

namespace CV::Framework::Inventory::UI::RewardOverview {

/// Each scene that shows rewards binds one.
class RewardOverviewWindowFactory final : public AssetsManager::ViewFactory {
 public:
  static constexpr const char* RewardOverviewWindowKey = "Inventory/RewardOverview.prefab";
  static constexpr const char* RewardOverviewWindowItemKey = "Inventory/ItemRewardOverview.prefab";

  Task<Ref<RewardOverviewWindowView>> CreateWindow(Ref<Node> parent);
  Task<Ref<RewardOverviewWindowItem>> CreateItem(BundleContentItem item, Ref<Node> parent);

 private:
  template <class T>
  Task<Ref<T>> DownloadAndCreate(std::string key, Ref<Node> parent);
};

}  // namespace CV::Framework::Inventory::UI::RewardOverview

namespace CV::Framework::Inventory {

/// Gives a scene the kit's own window: its factory, and the creator of its view. The game's scenes bind the factory
/// alone, for the lines of their own reward windows.
struct InventoryInstaller {
  static void InstallBindings(Container& container);
};
void RegisterInventoryViews();

}  // namespace CV::Framework::Inventory
