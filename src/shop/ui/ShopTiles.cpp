/*
 * Fills the shop's category and bundle tiles from their entities. A bundle tile's OnInit sets the
 * texts, adds a panel for each item that the inventory knows, and starts loading the icon and the
 * currency picture, which may arrive later. PriceLabel stores the resolved price in _price, which
 * ShowPriceCurrency reads, so the label must come first. Timers for limited bundles are borrowed
 * from pools and go back through ReturnTimer.
 */
#include "shop/ui/ShopTiles.h"

#include <cctype>

#include "engine/extensions/NumberUtils.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/time/Epoch.h"
#include "platform/core/EngineLog.h"
#include "platform/text/Strings.h"
#include "shop/purchasing/IPurchaseService.h"
#include "shop/purchasing/ShownPrice.h"
#include "shop/ui/ShopFactory.h"
#include "ui/bag/ClubItemInfo.h"
#include "ui/bag/IInventoryService.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/factories/IGenericUiFactory.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::Category;
using CV::Framework::Shop::Data::Entities::EntityList;
using CV::Framework::Shop::Data::Entities::Item;
using CV::Framework::Shop::Data::Entities::Tag;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse::UI::Shop::Components {

using namespace CV::Framework::Shop;

// Returns the first unbroken run of digits: "-30% off" gives "30" and "1.5" gives "1". A text
// without digits gives an empty string.
std::string FirstNumberIn(std::string_view text) {
  // The parameter is an unsigned char because isdigit is undefined for negative values, which a
  // plain char may hold.
  const auto first = std::ranges::find_if(text, [](unsigned char c) { return std::isdigit(c) != 0; });
  const auto last = std::find_if(first, text.end(), [](unsigned char c) { return std::isdigit(c) == 0; });
  return {first, last};
}

void PTDCategoryView::OnInit() {
  _title->UpdateValue(
      Helper::PTDShopHelper::GetPaddedName(Helper::PTDShopHelper::ShopBundleCategoryTemplate, Category()->NameKey));
}

void PTDBundleView::OnInit() {
  const auto& bundle = *Bundle();
  GetNode().SetName("bundle_" + bundle.NameKey);
  _nameLocalizedText->UpdateValue(
      Helper::PTDShopHelper::GetPaddedName(Helper::PTDShopHelper::ShopBundleTitleTemplate, bundle.NameKey));
  const auto items = bundle.Items();
  // Only the first item's amount stands on the tile itself; the others appear just in their
  // panels.
  AmountText().SetText(items.empty() ? "" : Engine::Utils::NumberUtils::ToFormattedString(items.front()->Amount));
  PriceText().SetText(PriceLabel());

  for (const auto& item : items) AddItemPanel(*item);
  if (items.empty()) CVLog::LogError(PTDLogType::Shop, "Bundle {0} doesn't have items", bundle.Id);
  ShowIcon();
  ShowPriceCurrency();
  StartCountdown();
  ShowTag();
}

std::string PTDBundleView::PriceLabel() {
  // Stored even when empty, so that ShowPriceCurrency sees the same result as the label.
  _price = _priceResolver->TryResolvePrice(*Bundle());
  if (!_price) return "UNKNOWN";
  // Real-money prices take their text from the store, while others show the amount of their first
  // line as a plain number.
  if (ShopIapExtensions::IsRealMoneyPrice(*_price)) {
    return CV::Framework::Purchasing::ShownStorePrice(*Bundle(), *_priceResolver, *_purchaseService);
  }
  const auto lines = _price->Items();
  return lines.empty() ? "UNKNOWN" : std::to_string(lines.front()->Amount);
}

// An item is tried as a currency first, then as an inventory item. If it is neither, it is logged
// and gets no panel, and the rest of the tile is still filled.
void PTDBundleView::AddItemPanel(const Item& item) {
  Ref<Node> panel;
  const CurrencyType currency = _inventoryService->GetCurrencyType(item.ExternalItemId);
  if (currency != CurrencyType::None) {
    panel = _currencyItemPanelTemplate->Instantiate(&*_itemPanelContainer);
    panel->GetComponentInChildren<Engine::Components::UI::CurrencyComponents::CurrencyComponentView>()->ApplyModel(
        CurrencyData{currency, static_cast<int>(item.Amount)});
  } else if (const auto config = _inventoryService->GetItemById(item.ExternalItemId)) {
    panel = _clubItemPanelTemplate->Instantiate(&*_itemPanelContainer);
    const auto view = panel->GetComponentInChildren<ClubItemAmountInfoComponentView>();
    view->ApplyModel(config);
    view->SetAmount(static_cast<int>(item.Amount));
  } else {
    return EngineLog::Error(
        fmt::format("Tried to show unknown shop reward, id:{}, externalItemId:{}", item.Id, item.ExternalItemId));
  }
  // Shown last, when the panel already has its content.
  panel->SetActive(true);
}

Task<> PTDBundleView::ShowIcon() {
  const auto* icon = _bundleIconsConfig->GetIcon(Bundle()->IconId);
  if (icon == nullptr) co_return;
  // The tile can be destroyed while the sprite loads. This reference is tested after the wait,
  // before any member is used.
  const Ref<PTDBundleView> self = this;
  const Sprite sprite = co_await _shopFactory->LoadBundleIcon(*icon);
  if (self && sprite) _bundleIcon->SetSprite(sprite);
}

Task<> PTDBundleView::ShowPriceCurrency() {
  const auto lines = _price ? _price->Items() : EntityList<Item>();
  const CurrencyType currency =
      lines.empty() ? CurrencyType::None : _inventoryService->GetCurrencyType(lines.front()->ExternalItemId);
  // Hidden before the load starts, so no picture stands by the price until the right one is there.
  // It stays hidden if the price is missing, has no lines or is not in a known currency.
  _priceImage->GetNode().SetActive(false);
  if (currency == CurrencyType::None) co_return;
  const Ref<PTDBundleView> self = this;
  const Sprite sprite = co_await _genericUiFactory->GetCurrencySprite(currency);
  if (!self || !sprite) co_return;
  _priceImage->SetSprite(sprite);
  _priceImage->GetNode().SetActive(true);
}

void PTDBundleView::StartCountdown() {
  const auto& lifetime = Bundle()->Lifetime;
  // Set in both cases, so a bundle without a lifetime hides the timer and borrows nothing from the
  // pools.
  _timerContainer->SetActive(lifetime.has_value());
  if (!lifetime) return;
  _timer = _timerPool->Get();
  _timerText = _timerTextPool->Get();
  _timerText->SetCustomTimerTemplate(&GetTimerFormat);
  _timerText->Init(*_timer, &*_lifetimeText);
  // The text is tied to the timer before the timer starts. At the end date the callback gives both
  // back.
  _timer->StartTimer(lifetime->endDate, {this, [this] { ReturnTimer(); }});
}

void PTDBundleView::ReturnTimer() {
  // Each member is cleared as its object goes back, so a second call finds null and cannot return
  // the same object twice. The text goes before the timer it was set up with.
  if (const auto text = std::exchange(_timerText, nullptr)) _timerTextPool->Put(text);
  if (const auto timer = std::exchange(_timer, nullptr)) _timerPool->Put(timer);
}

void PTDBundleView::ShowTag() {
  const bool sale = IsSaleBundle();
  _tagContainer->SetActive(sale);
  _highlightContainer->SetActive(sale);
  if (!sale) return;
  // Reached only for a sale bundle. Its first tag supplies both the text key, by its type, and the
  // number put into the text.
  const Tag& tag = Bundle()->Tags.front();
  _tagText->UpdateValue(Helper::PTDShopHelper::GetPaddedName(Helper::PTDShopHelper::ShopBundleTagTemplate, tag.Type),
                        {{"tagValue", FirstNumberIn(tag.Value)}});
}

void PTDBundleView::SetBundleSize(BundleViewSize bundleSize) {
  // Other sizes and bundles that are not on sale keep the scale they have; nothing is reset here.
  if (bundleSize == BundleViewSize::Small && IsSaleBundle()) GetNode().SetScale(*_saleBundleScale);
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop::Components
