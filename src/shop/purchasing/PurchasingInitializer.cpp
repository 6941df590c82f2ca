/*
 * Waits for the shop's price tiers and passes the product ids of this platform's store to the
 * purchase service.
 */
#include "shop/purchasing/PurchasingInitializer.h"

#include "shop/ShopMessages.h"
#include "shop/purchasing/PriceResolver.h"

namespace CV::Framework::Shop {

void PurchasingInitializer::Initialize() {
  _messageSubscriber->Subscribe(_listening, this, &PurchasingInitializer::OnGameShopProductsSync);
}

void PurchasingInitializer::OnGameShopProductsSync(const GameShopProductsSync& sync) {
  // The flag is exchanged only if prices are present, so a sync without them does not use up the
  // single initialization.
  if (!sync.RealmoneyPrices || std::exchange(_isInitialized, true)) return;
  std::vector<Purchasing::ProductDefinition> definitions;
  for (const Nio::GameShopPriceTier& tier : *sync.RealmoneyPrices) {
    if (tier.store == PlatformStoreId) definitions.push_back({.Id = Nio::OrEmpty(tier.externalProduct)});
  }
  _purchaseService->Initialize(definitions);
}

}  // namespace CV::Framework::Shop
