/*
 * Instantiates the shop's views from template paths under a given parent. Bundle and category
 * tiles are awaited here and initialized with their entity before the caller gets them. The video
 * tile, the reward overview and the shop window are handed over as they come from
 * InstantiateObject, so their callers have to set them up.
 */
#include "shop/ui/ShopFactory.h"

#include "shop/ui/ShopRewardOverview.h"
#include "shop/ui/ShopTiles.h"
#include "shop/ui/ShopWindow.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::Category;
using Plumtide::Scenes::Clubhouse::UI::Shop::PTDShopWindow;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDBundleView;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDCategoryView;
using Plumtide::Scenes::Clubhouse::UI::Shop::Components::PTDRewardedVideoBundleView;
using Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowView;

namespace Plumtide::Scenes::Clubhouse::Factory {

using namespace CV::Framework::Shop;
using namespace CV::Framework::Shop::UI;

// The bundle is held by value, so it stays alive in the coroutine until the tile has loaded.
Task<Ref<BundleView>> ShopFactory::CreateBundle(std::shared_ptr<Bundle> bundle, Ref<Node> parent) {
  const Ref<PTDBundleView> tile = co_await InstantiateObject<PTDBundleView>(BundlePath, std::move(parent));
  // If no tile came, Init is skipped and the caller gets a null reference, which it must check
  // for.
  if (tile) tile->Init(std::move(bundle));
  co_return tile.Get();
}

Task<Ref<CategoryView>> ShopFactory::CreateCategory(std::shared_ptr<Category> category, Ref<Node> parent) {
  // The concrete type is needed to instantiate the tile; the caller sees it only as the base
  // CategoryView.
  const Ref<PTDCategoryView> tile = co_await InstantiateObject<PTDCategoryView>(CategoryPath, std::move(parent));
  if (tile) tile->Init(std::move(category));
  co_return tile.Get();
}

Task<Ref<PTDRewardedVideoBundleView>> ShopFactory::CreateRewardedVideoBundle(Ref<Node> parent) {
  // There is nothing to do after loading, so the task is passed on without a coroutine of its own.
  return InstantiateObject<PTDRewardedVideoBundleView>(VideoBundlePath, std::move(parent));
}

Task<Ref<PtdShopRewardOverviewWindowView>> ShopFactory::CreateRewardOverview(Ref<Node> parent) {
  return InstantiateObject<PtdShopRewardOverviewWindowView>(RewardOverviewPath, std::move(parent));
}

Task<Ref<PTDShopWindow>> ShopFactory::CreateShopScreen(Ref<Node> parent) {
  return InstantiateObject<PTDShopWindow>(ShopScreenPath, std::move(parent));
}

}  // namespace Plumtide::Scenes::Clubhouse::Factory
