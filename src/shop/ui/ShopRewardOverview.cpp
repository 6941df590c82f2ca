/*
 * Puts a bundle's title and picture on the reward overview and adds play-money currencies to those
 * it displays. The bundle comes from the window's parameters. When the view is applied, the base
 * class fills it first, then ShowBundle loads the icon and sets title and picture together.
 */
#include "shop/ui/ShopRewardOverview.h"

#include "framework/config/localization/LocalizationManager.h"
#include "shop/ui/ShopFactory.h"
#include "shop/ui/ShopHelper.h"
#include "ui/bag/IInventoryService.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow {

using namespace CV::Framework::Shop;

void PtdShopRewardOverviewWindowView::SetItemData(const std::string& title, Sprite image) {
  _titleText->SetText(title);
  _itemImage->SetSprite(std::move(image));
}

// The cast is unchecked, so this window must be opened with PtdShopRewardOverviewWindowParameters
// that hold a bundle.
const CV::Framework::Shop::Data::Entities::Bundle& PtdShopRewardOverviewWindowController::Bundle() const {
  return *static_cast<const PtdShopRewardOverviewWindowParameters&>(*Model->Parameters).Bundle;
}

void PtdShopRewardOverviewWindowController::OnApplyView(
    CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowView& view) {
  PtdRewardOverviewWindowController::OnApplyView(view);
  // A view of another type keeps just what the base class has shown.
  if (auto* own = dynamic_cast<PtdShopRewardOverviewWindowView*>(&view)) ShowBundle(own);
}

Task<> PtdShopRewardOverviewWindowController::ShowBundle(Ref<PtdShopRewardOverviewWindowView> view) {
  // The name key is padded into a text key, "42" giving shop_bundle_title_00042. If there is no
  // text for it, the key itself is shown.
  const std::string title = CV::Framework::Localization::Core::LocalizationManager::Instance()->GetTextOrKey(
      Helper::PTDShopHelper::GetPaddedName(Helper::PTDShopHelper::ShopBundleTitleTemplate, Bundle().NameKey));
  const auto* icon = _bundleIconsConfig->GetIcon(Bundle().IconId);
  // Without a picture the template's own title and picture stay.
  if (icon == nullptr) co_return;
  const Sprite sprite = co_await _shopFactory->LoadBundleIcon(*icon);
  // The window may have closed during the load, so the view is tested again before it is touched.
  if (view) view->SetItemData(title, sprite);
}

std::vector<CurrencyType> PtdShopRewardOverviewWindowController::GetDisplayedCurrencies() {
  std::vector<CurrencyType> currencies = PtdRewardOverviewWindowController::GetDisplayedCurrencies();
  // Goes through all prices of the bundle, and adds to the base class's currencies those of the
  // play-money lines. An item that is no currency gives None and is left out.
  for (const auto& price : Bundle().Prices()) {
    for (const auto& item : price->Items()) {
      if (item->Type != MerchandiseType::PlayMoney) continue;
      const CurrencyType currency = InventoryService->GetCurrencyType(item->ExternalItemId);
      if (currency != CurrencyType::None) currencies.push_back(currency);
    }
  }
  return currencies;
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop::RewardOverviewWindow
