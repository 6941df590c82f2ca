#pragma once

// What a bought bundle has brought: its name and picture over the list of its items.

#include "shop/catalog/domain/ShopEntities.h"
#include "ui/rewardoverview/PtdRewardOverviewWindow.h"

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

class IShopFactory;
struct PTDShopBundleIconsConfig;

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop

namespace Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow {

struct PtdShopRewardOverviewWindowParameters
    : CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowParameters {
  PtdShopRewardOverviewWindowParameters(std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle> bundle,
                                        CV::Framework::Inventory::BundleContent bundleContent)
      : RewardOverviewWindowParameters(std::move(bundleContent)), Bundle(std::move(bundle)) {}

  const std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle> Bundle;
};

class PtdShopRewardOverviewWindowView final : public Generic::UI::RewardOverview::PtdRewardOverviewWindowView {
 public:
  void SetItemData(const std::string& title, Sprite image);

 private:
  Wired<Label> _titleText{this, "titleText"};
  Wired<Image> _itemImage{this, "itemImage"};
};

/// Shows in the top bar what was received and what was paid in play money.
class PtdShopRewardOverviewWindowController final
    : public Generic::UI::RewardOverview::PtdRewardOverviewWindowController {
 protected:
  void OnApplyView(CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowView& view) override;
  std::vector<Services::Clubhouse::Catalog::Domain::CurrencyType> GetDisplayedCurrencies() override;

 private:
  Task<> ShowBundle(Ref<PtdShopRewardOverviewWindowView> view);
  const CV::Framework::Shop::Data::Entities::Bundle& Bundle() const;

  Inject<PTDShopBundleIconsConfig> _bundleIconsConfig;
  Inject<IShopFactory> _shopFactory;
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow
