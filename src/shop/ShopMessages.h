/*
 * Defines what passes between the shop's network handlers and ShopService: the syncs bring the
 * server's catalog, changes and answers, and the notify carries a purchase to the server.
 */
#pragma once

#include "framework/core/messages/Message.h"
#include "shop/ShopSignals.h"

namespace CV::Framework::Shop {

struct GameShopProductsSync : MessageSync {
  DESCRIBE_BASES(GameShopProductsSync, MessageSync)
  std::vector<RawProduct> RootCategories;
  std::vector<RawProduct> Products;
  /// Absent when the tiers stay as they are.
  std::optional<std::vector<Nio::GameShopPriceTier>> RealmoneyPrices;
};

// Carries ids alone, because the handler has already applied the products to the catalog when it
// sends this.
struct GameShopUpdateSync : MessageSync {
  DESCRIBE(GameShopUpdateSync, (MessageSync), (AddedProducts, RemovedProducts, UpdatedProducts))
  std::vector<std::int64_t> AddedProducts;
  std::vector<std::int64_t> RemovedProducts;
  std::vector<std::int64_t> UpdatedProducts;
};

struct GameShopBuyNotify : MessageNotify {
  DESCRIBE(GameShopBuyNotify, (MessageNotify), (ProductId, PriceId, PaymentToken, Source, Location, DeliveryType))
  std::int64_t ProductId = 0;
  std::int64_t PriceId = 0;
  /// Absent for play money.
  std::optional<std::string> PaymentToken;
  std::int64_t Source = 0;
  std::string Location;
  Nio::DeliveryType DeliveryType{};
};

// ShopService finds the open purchase that this answers by ProductId and PriceId together.
struct GameShopBuySync : MessageSync {
  DESCRIBE(GameShopBuySync, (MessageSync), (Success, ProductId, PriceId, Source, ErrorInfo))
  bool Success = false;
  std::int64_t ProductId = 0;
  std::int64_t PriceId = 0;
  std::int64_t Source = 0;
  // Products to merge into the catalog; ignored there when the purchase failed.
  std::vector<RawProduct> Products;
  // None on success. An unknown reason still gives an entry, with an empty message.
  std::optional<GameShopBuyErrorInfo> ErrorInfo;
};

}  // namespace CV::Framework::Shop
