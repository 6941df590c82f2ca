/*
 * Loads the reward overview window and its lines by asset key, downloading an asset first if it is
 * not ready. `WindowMapper` hands `CreateWindow` to the window registration, which ties the view
 * to `RewardOverviewWindowController`.
 */
#include "framework/inventory/RewardOverviewWindowFactory.h"

#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"

namespace CV::Framework::Inventory {
namespace {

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

// `key` is held by value, so it lives on while the coroutine is suspended. The result is null if
// no view was instantiated; injection is then skipped.
template <class T>
Task<Ref<T>> RewardOverviewWindowFactory::CreateView(std::string key, Ref<Node> parent) {
  if (!co_await _resourceManager->IsReadyToUse(key)) co_await _resourceManager->DownloadAsset(key);
  const Ref<T> view = co_await _resourceManager->InstantiateAsync<T>(key, parent);
  if (view) DiContainer->InjectInto(*view);
  co_return view;
}

Task<Ref<RewardOverviewWindowView>> RewardOverviewWindowFactory::CreateWindow(Ref<Node> parent) {
  return CreateView<RewardOverviewWindowView>(RewardOverviewWindowKey, std::move(parent));
}

Task<Ref<RewardOverviewWindowItem>> RewardOverviewWindowFactory::CreateItem(BundleContentItem item, Ref<Node> parent) {
  const auto line = co_await CreateView<RewardOverviewWindowItem>(RewardOverviewWindowItemKey, parent);
  // Runs after `CreateView` has injected the line. A null line goes back to the caller, who must
  // check for it.
  if (line) line->Init(item);
  co_return line;
}

void InstallInventoryWindows(Container& container) {
  container.Bind<RewardOverviewWindowFactory>();
  // Without this binding nothing here would register the window's view.
  container.Bind<WindowMapper>();
}

void RegisterInventoryViews() { ViewTypes::Register<RewardOverviewWindowItem, RewardOverviewWindowView>(); }

}  // namespace CV::Framework::Inventory
