/*
 * Links a bundle to the store product that sells it. The catalog sync supplies price tiers, a
 * bundle's real-money price names a tier, and the tier names the product. Until tiers have
 * arrived, a bundle with a real-money price resolves to no price.
 */
#include "shop/purchasing/PriceResolver.h"

#include "framework/core/messages/MessageBus.h"
#include "shop/ShopMessages.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::FirstOfType;
using CV::Framework::Shop::Data::Entities::Price;

namespace CV::Framework::Shop {

namespace ShopIapExtensions {

bool IsRealMoneyPrice(const Price& price) { return FirstOfType(price.Items(), MerchandiseType::RealMoney) != nullptr; }

bool HasRealMoneyPrice(const Bundle& bundle) {
  return std::ranges::any_of(bundle.Prices(), [](const auto& price) { return IsRealMoneyPrice(*price); });
}

}  // namespace ShopIapExtensions

void PriceResolver::Initialize() {
  _messageSubscriber->Subscribe(_listening, [this](const GameShopProductsSync& sync) {
    // A sync without tiers keeps the earlier ones; one with tiers replaces them all.
    if (sync.RealmoneyPrices) _priceTiers = *sync.RealmoneyPrices;
  });
}

std::shared_ptr<Price> PriceResolver::TryResolvePrice(const Bundle& bundle) const {
  const bool needsTier = ShopIapExtensions::HasRealMoneyPrice(bundle);
  for (const auto& price : bundle.Prices()) {
    // If a bundle lists a play-money price first and a real-money price second, the first has no
    // tier and is passed over. Without any real-money price, the first price is taken.
    if (!needsTier || TryGetPriceTier(*price)) return price;
  }
  return nullptr;
}

std::optional<std::string> PriceResolver::TryGetStoreProductId(const Bundle& bundle) const {
  const auto price = TryResolvePrice(bundle);
  const auto tier = price ? TryGetPriceTier(*price) : std::nullopt;
  return tier ? tier->externalProduct : std::nullopt;
}

std::optional<Nio::GameShopPriceTier> PriceResolver::TryGetPriceTier(const Price& realMoneyPrice) const {
  const auto line = FirstOfType(realMoneyPrice.Items(), MerchandiseType::RealMoney);
  if (!line) return std::nullopt;
  for (const Nio::GameShopPriceTier& tier : _priceTiers) {
    // The same tier id may exist for several stores, so both must match.
    if (tier.id == line->ExternalItemId && tier.store == PlatformStoreId) return tier;
  }
  return std::nullopt;
}

}  // namespace CV::Framework::Shop
