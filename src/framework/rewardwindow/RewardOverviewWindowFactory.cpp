/*
 * Makes the reward window and its lines from their prefabs, and binds what a scene needs for them.
 * Both go through one template, which downloads the asset if it is not ready and only then creates
 * the view. The window is reached by way of the registration that the mapper makes at
 * initialization, while the lines are asked for by the window's view.
 */
#include "framework/rewardwindow/RewardOverviewWindowFactory.h"

#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"

using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowController;
using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowFactory;
using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowItem;
using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowView;

namespace CV::Framework::Inventory::UI {
namespace {

// Ties the controller's type to the factory method that makes its view. No code here calls it:
// binding it is enough, as its work is done in `Initialize`.
class WindowMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _registration->Register<RewardOverviewWindowController>(_factory.Get(), &RewardOverviewWindowFactory::CreateWindow);
  }

 private:
  Inject<RewardOverviewWindowFactory> _factory;
  Inject<IWindowRegistration> _registration;
};

}  // namespace
}  // namespace CV::Framework::Inventory::UI

namespace CV::Framework::Inventory::UI::RewardOverview {

// Key and parent are taken by value, since the coroutine still uses them after it has been
// suspended. A reference to the temporary string made from the key constant could dangle by then.
template <class T>
Task<Ref<T>> RewardOverviewWindowFactory::DownloadAndCreate(std::string key, Ref<Node> parent) {
  if (!co_await ResourceManager->IsReadyToUse(key)) co_await ResourceManager->DownloadAsset(key);
  co_return co_await CreateView<T>(key, parent);
}

Task<Ref<RewardOverviewWindowView>> RewardOverviewWindowFactory::CreateWindow(Ref<Node> parent) {
  return DownloadAndCreate<RewardOverviewWindowView>(RewardOverviewWindowKey, std::move(parent));
}

Task<Ref<RewardOverviewWindowItem>> RewardOverviewWindowFactory::CreateItem(BundleContentItem item, Ref<Node> parent) {
  const auto line = co_await DownloadAndCreate<RewardOverviewWindowItem>(RewardOverviewWindowItemKey, parent);
  // The line is filled before it is handed back, so `OnRewardItemCreated` gets it after `Init`. A
  // null line is passed on, and `CreateContent` skips it.
  if (line) line->Init(item);
  co_return line;
}

}  // namespace CV::Framework::Inventory::UI::RewardOverview

namespace CV::Framework::Inventory {

void InventoryInstaller::InstallBindings(Container& container) {
  container.Bind<RewardOverviewWindowFactory>();
  container.Bind<UI::WindowMapper>();
}

void RegisterInventoryViews() { ViewTypes::Register<RewardOverviewWindowItem, RewardOverviewWindowView>(); }

}  // namespace CV::Framework::Inventory
