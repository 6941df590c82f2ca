#include "shop/ui/ShopFactory.h"

#include "framework/core/features/FeaturesConfig.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"
#include "shop/purchasing/IPurchaseService.h"
#include "shop/purchasing/StoreSheet.h"
#include "shop/ui/ShopRewardOverview.h"
#include "shop/ui/ShopTiles.h"
#include "shop/ui/ShopWindow.h"
#include "ui/toasts/ErrorToastData.h"

using Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowController;
using Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowView;

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

using namespace CV::Framework::Shop;
using namespace CV::Framework::Shop::UI;

namespace {

/// Tells the scene's window system how the shop's windows get their views.
class ShopMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _windowRegistration->Register<PtdShopRewardOverviewWindowController>(_shopFactory.Get(),
                                                                         &ShopFactory::CreateRewardOverview);
    if (_contentBuilder) {
      _windowRegistration->Register<PTDShopWindowController>(_shopFactory.Get(), &ShopFactory::CreateShopScreen);
    }
  }

 private:
  Inject<ShopFactory> _shopFactory;
  Inject<IWindowRegistration> _windowRegistration;
  /// Only where the shop window can be opened.
  InjectOptional<IShopWindowContentBuilder> _contentBuilder;
};

}  // namespace

Task<Ref<BundleView>> ShopFactory::CreateBundle(std::shared_ptr<Bundle> bundle, Ref<Node> parent) {
  const Ref<PTDBundleView> tile = co_await InstantiateObject<PTDBundleView>(BundlePath, std::move(parent));
  if (tile) tile->Init(std::move(bundle));
  co_return tile.Get();
}

Task<Ref<CategoryView>> ShopFactory::CreateCategory(std::shared_ptr<Category> category, Ref<Node> parent) {
  const Ref<PTDCategoryView> tile = co_await InstantiateObject<PTDCategoryView>(CategoryPath, std::move(parent));
  if (tile) tile->Init(std::move(category));
  co_return tile.Get();
}

Task<Ref<PTDRewardedVideoBundleView>> ShopFactory::CreateRewardedVideoBundle(Ref<Node> parent) {
  return InstantiateObject<PTDRewardedVideoBundleView>(VideoBundlePath, std::move(parent));
}

Task<Ref<PtdShopRewardOverviewWindowView>> ShopFactory::CreateRewardOverview(Ref<Node> parent) {
  return InstantiateObject<PtdShopRewardOverviewWindowView>(RewardOverviewPath, std::move(parent));
}

Task<Ref<PTDShopWindow>> ShopFactory::CreateShopScreen(Ref<Node> parent) {
  return InstantiateObject<PTDShopWindow>(ShopScreenPath, std::move(parent));
}

void ShopWindowOpener::OpenShop() {
  if (!FeaturesConfig::PaymentsEnabled()) return;
  if (!_purchaseService->IsAvailable()) return _toastManager->OpenToast(ErrorToastData("Shop is unavailable"));
  _signalSender->SendEmpty<Signals::ShopWindowOpened>();
  _windowManager->Open<PTDShopWindowController>(nullptr, true);
}

void InstallShopWindows(Container& container, bool withShopWindow) {
  container.Bind<ShopFactory>().NonLazy();
  container.Bind<ShopMapper>().NonLazy();
  if (!withShopWindow) return;
  container.Bind<ShopWindowContentBuilder>();
  container.Bind<ShopWindowOpener>();
}

void RegisterShopViews() {
  ViewTypes::Register<PTDShopWindow, PTDCategoryView, PTDBundleView, PTDRewardedVideoBundleView,
                      PtdShopRewardOverviewWindowView>();
  ViewTypes::Register<Services::Shop::StoreSheetView>();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
