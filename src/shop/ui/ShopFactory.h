/*
 * One factory stands behind several narrow interfaces, so that a tile or window can depend on just
 * the part it uses. The bundle and category interfaces belong to the framework, while the other
 * two are declared here. CreateRewardOverview and CreateShopScreen are in no interface and need
 * the concrete ShopFactory.
 */
#pragma once

// Makes the shop's views from their templates.

#include "engine/core/PtdFactory.h"
#include "shop/ui/ShopWindowKit.h"

namespace Plumtide::Scenes::Clubhouse::UI::Shop::Components {
// The views are only declared here, since references to them are all this header needs; code that
// uses their members must include their own headers.
class PTDRewardedVideoBundleView;
}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop::Components

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

class PTDShopWindow;

namespace RewardOverviewWindow {
class PtdShopRewardOverviewWindowView;
}  // namespace RewardOverviewWindow

// What the shop's views need for pictures alone, without access to the making of tiles.
class IShopFactory {
 public:
  virtual ~IShopFactory() = default;
  // The sprite arrives later, so a caller must check after the wait that its view still exists.
  virtual Task<Sprite> LoadBundleIcon(const Engine::AssetReferenceSprite& sprite) = 0;
};

class IRewardedVideoBundleFactory {
 public:
  virtual ~IRewardedVideoBundleFactory() = default;
  /// Not initialised.
  virtual Task<Ref<Components::PTDRewardedVideoBundleView>> CreateRewardedVideoBundle(Ref<Node> parent) = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop

namespace Plumtide::Scenes::Clubhouse::Factory {

/// The shop's tiles and windows, for the shop and for the scene's window system.
class ShopFactory final : public Engine::Core::PtdFactory,
                          public CV::Framework::Shop::UI::Creation::IBundleViewFactory,
                          public CV::Framework::Shop::UI::Creation::ICategoryViewFactory,
                          public UI::Shop::IRewardedVideoBundleFactory,
                          public UI::Shop::IShopFactory {
 public:
  DESCRIBE_BASES(ShopFactory, PtdFactory, IBundleViewFactory, ICategoryViewFactory, IRewardedVideoBundleFactory,
                 IShopFactory)

  static constexpr const char* ShopScreenPath = "CommonUI/Shop/ShopScreen";
  // These paths must match the templates' places among the assets, and each template has to carry
  // the view type that its create method asks for.
  static constexpr const char* BundlePath = "CommonUI/Shop/ShopBundleItem";
  static constexpr const char* CategoryPath = "CommonUI/Shop/ShopCategoryItem";
  static constexpr const char* VideoBundlePath = "CommonUI/Shop/ShopVideoBundleItem";
  static constexpr const char* RewardOverviewPath = "CommonUI/Shop/ShopRewardOverlay";

  Task<Sprite> LoadBundleIcon(const Engine::AssetReferenceSprite& sprite) override { return LoadSprite(sprite); }
  // Returns the tile already initialized with the bundle, or null if it could not be instantiated.
  Task<Ref<CV::Framework::Shop::UI::BundleView>> CreateBundle(
      std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle> bundle, Ref<Node> parent) override;
  Task<Ref<CV::Framework::Shop::UI::CategoryView>> CreateCategory(
      std::shared_ptr<CV::Framework::Shop::Data::Entities::Category> category, Ref<Node> parent) override;
  Task<Ref<UI::Shop::Components::PTDRewardedVideoBundleView>> CreateRewardedVideoBundle(Ref<Node> parent) override;
  // Registered with the window system as a member pointer, as is CreateShopScreen, so a change of
  // signature also affects ShopMapper.
  Task<Ref<UI::Shop::RewardOverviewWindow::PtdShopRewardOverviewWindowView>> CreateRewardOverview(Ref<Node> parent);
  Task<Ref<UI::Shop::PTDShopWindow>> CreateShopScreen(Ref<Node> parent);
};

}  // namespace Plumtide::Scenes::Clubhouse::Factory
