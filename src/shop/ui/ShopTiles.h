#pragma once

// The game's tiles of the shop window: a category with its title, and a bundle with its name, amount, price, content,
// picture, sale tag and countdown.

#include <memory>

#include "framework/config/localization/LocalizedText.h"
#include "framework/core/time/TimerPool.h"
#include "platform/assets/Template.h"
#include "platform/math/Geometry.h"
#include "platform/widgets/Image.h"
#include "shop/ui/ShopHelper.h"
#include "shop/ui/ShopWindowKit.h"
#include "ui/timers/RichTimerText.h"

namespace CV::Framework::Purchasing {
class IPurchaseService;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}

namespace Plumtide::Scenes::Clubhouse::UI::Shop {
class IShopFactory;
}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop

namespace Plumtide::Scenes::Clubhouse::UI::Shop::Components {

using CV::Framework::Shop::UI::BundleViewSize;

class PTDCategoryView final : public CV::Framework::Shop::UI::CategoryView {
 public:
  /// The first category shows its large tiles alone.
  void SetAsDealSection() { SmallBundleContainer().SetActive(false); }

 private:
  void OnInit() override;

  Wired<CV::Framework::Localization::Core::LocalizedText> _title{this, "title"};
};

class PTDBundleView final : public CV::Framework::Shop::UI::BundleView {
 public:
  /// The price that the tile shows, which a purchase from it pays.
  const std::shared_ptr<CV::Framework::Shop::Data::Entities::Price>& Price() const { return _price; }
  bool IsSaleBundle() const { return Bundle() && !Bundle()->Tags.empty(); }
  void SetBundleSize(BundleViewSize bundleSize);
  void ReturnTimer();

 private:
  void OnInit() override;
  void OnDestroy() override { ReturnTimer(); }
  std::string PriceLabel();
  void AddItemPanel(const CV::Framework::Shop::Data::Entities::Item& item);
  Task<> ShowIcon();
  Task<> ShowPriceCurrency();
  void StartCountdown();
  void ShowTag();

  Wired<CV::Framework::Localization::Core::LocalizedText> _nameLocalizedText{this, "nameLocalizedText"};
  Wired<Node> _itemPanelContainer{this, "itemPanelContainer"};
  Wired<Template> _currencyItemPanelTemplate{this, "currencyItemPanelTemplate"};
  Wired<Template> _clubItemPanelTemplate{this, "clubItemPanelTemplate"};
  Wired<Image> _bundleIcon{this, "bundleIcon"};
  Wired<Image> _priceImage{this, "priceImage"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _tagText{this, "tagText"};
  Wired<Node> _tagContainer{this, "tagContainer"};
  Wired<Node> _timerContainer{this, "timerContainer"};
  Wired<Label> _lifetimeText{this, "lifetimeText"};
  Wired<Node> _highlightContainer{this, "highlightContainer"};
  Wired<Vector2> _saleBundleScale{this, "saleBundleScale", Vector2{1.05f, 1.05f}};

  Inject<PTDShopBundleIconsConfig> _bundleIconsConfig;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<CV::Framework::Shop::IPriceResolver> _priceResolver;
  Inject<CV::Framework::Purchasing::IPurchaseService> _purchaseService;
  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  Inject<CV::Framework::UI::Timers::RichTimerTextPool> _timerTextPool;
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<IShopFactory> _shopFactory;

  std::shared_ptr<CV::Framework::Core::Timers::ITimer> _timer;
  std::shared_ptr<CV::Framework::UI::Timers::RichTimerText> _timerText;
  std::shared_ptr<CV::Framework::Shop::Data::Entities::Price> _price;
};

/// A tile that would pay a reward for watching a video. The game sells no videos, so nothing makes it.
class PTDRewardedVideoBundleView final : public CV::Framework::Shop::UI::ShopWindowElement {
 public:
  static std::string TimerTemplate(Seconds) { return "%h'h 'mm'm 'ss's'"; }

  Event<std::string> AdvertisingErrorOccurred;

 private:
  Wired<Button> _priceButton{this, "priceButton"};
  Wired<Node> _timerHolder{this, "timerHolder"};
  Wired<Label> _timerTextField{this, "timerTextField"};
  Wired<Node> _currencyAnimateOrigin{this, "currencyAnimateOrigin"};
  Wired<Label> _rewardText{this, "rewardText"};
  Wired<std::string> _rewardTemplate{this, "rewardTemplate", "+{0} {1}"};
};

/// The first run of digits in the text, or nothing.
std::string FirstNumberIn(std::string_view text);

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop::Components
