/*
 * Declares the shop's catalog, the changes to it and the purchase messages. SGameShopProducts
 * delivers the catalog, SGameShopUpdate changes it product by product, and CGameShopBuy and
 * SGameShopBuy handle a purchase. These messages share the nested Product type, so a change to it
 * affects the catalog, the updates and the answer to a purchase. Enumerations put unknown first,
 * so an unset value does not pass for a real choice.
 */
#pragma once

// The shop's catalog, and buying from it.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

// With unknown as 0, DeliveryType{} is unknown. A purchase below version 1, which has no
// deliveryType, therefore reads as unknown and not as regular.
enum class DeliveryType { unknown, regular, direct, mail };
DESCRIBE_ENUM(DeliveryType, unknown, regular, direct, mail)

enum class PurchaseLimitType { unknown, stock, personal };
DESCRIBE_ENUM(PurchaseLimitType, unknown, stock, personal)

enum class ConstraintType { unknown, level, membership };
DESCRIBE_ENUM(ConstraintType, unknown, level, membership)

struct Tag {
  std::int32_t type = 0;
  String value;
  std::int32_t sortWeight = 0;

  WIRE_FIELDS(type, value, sortWeight)
};

/// `type` is 1 for a category, 2 for a bundle (with `subtype` 1) or an item, 3 for a price, 4 for a requirement.
struct ProductInfo {
  // The name, description, icon and background are numbers, not texts or images, so they have to
  // be resolved before display.
  std::int64_t name = 0;
  std::int64_t description = 0;
  std::int64_t icon = 0;
  std::int64_t background = 0;
  std::int32_t assetBundleId = 0;
  std::int32_t viewType = 0;
  std::int32_t type = 0;
  std::int32_t subtype = 0;
  std::int64_t externalProductId = 0;
  std::int64_t value = 0;
  // Kept next to value so that both can be shown, for example 80 beside an original 100.
  std::int64_t originalValue = 0;
  std::int32_t priceSelectionType = 0;
  std::int32_t sortWeight = 0;
  List<Tag> tags;

  WIRE_FIELDS(name, description, icon, background, assetBundleId, viewType, type, subtype, externalProductId, value,
              originalValue, priceSelectionType, sortWeight, tags)
};

/// What a real-money price is called in one store.
struct GameShopPriceTier {
  std::int64_t id = 0;
  std::int16_t store = 0;
  String externalProduct;

  WIRE_FIELDS(id, store, externalProduct)
};

struct SGameShopProducts : Msg {
  struct PurchaseLimit {
    PurchaseLimitType type{};
    std::int32_t period = 0;
    std::int32_t value = 0;
    std::int32_t maxValue = 0;
    std::int32_t resetDate = 0;

    WIRE_FIELDS(type, period, value, maxValue, resetDate)
  };

  struct Lifetime {
    std::int32_t startDate = 0;
    std::int32_t endDate = 0;

    WIRE_FIELDS(startDate, endDate)
  };

  struct Constraint {
    ConstraintType type{};
    std::int64_t min = 0;
    std::int64_t max = 0;

    WIRE_FIELDS(type, min, max)
  };

  // The children are listed by number and not nested, so the products travel flat and a tree has
  // to be built by looking ids up.
  struct Product {
    std::int64_t id = 0;
    ProductInfo info;
    List<std::int64_t> children;
    // Empty is not the same as a limit of 0, so test it before reading, and do the same with
    // lifetime.
    std::optional<PurchaseLimit> purchaseLimit;
    std::optional<Lifetime> lifetime;
    // The list holds optionals, so even an existing position may have no constraint; test each
    // entry.
    List<std::optional<Constraint>> constraint;

    WIRE_FIELDS(id, info, children, purchaseLimit, lifetime, constraint)
  };

  SGameShopProducts() : Msg(Protocol::S_GAME_SHOP_PRODUCTS, 1) {}

  List<Product> rootCategories;
  List<Product> products;
  List<GameShopPriceTier> realmoneyPrices;

  WIRE_BODY(Msg, rootCategories, products, Since<1>(realmoneyPrices))
};

// Added and updated products come complete, while removed ones are just ids. No version is
// declared here, and Product has no fields marked Since; giving it one would concern this message
// too.
struct SGameShopUpdate : Msg {
  SGameShopUpdate() : Msg(Protocol::S_GAME_SHOP_UPDATE) {}

  List<SGameShopProducts::Product> added;
  List<SGameShopProducts::Product> updated;
  List<std::int64_t> removed;

  WIRE_BODY(Msg, added, updated, removed)
};

struct CGameShopBuy : Msg {
  CGameShopBuy() : Msg(Protocol::C_GAME_SHOP_BUY, 3) {}

  std::int64_t productId = 0;
  std::int64_t priceId = 0;
  std::int64_t source = 0;
  DeliveryType deliveryType{};
  String paymentToken;
  String location;

  // At version 2 a purchase has deliveryType and paymentToken but no location. The token is Secret
  // inside its Since, so it stays marked in each version that includes it.
  WIRE_BODY(Msg, productId, priceId, source, Since<1>(deliveryType), Since<2>(Secret(paymentToken)), Since<3>(location))
};

struct SGameShopBuy : Msg {
  SGameShopBuy() : Msg(Protocol::S_GAME_SHOP_BUY, 2) {}

  /// 0 for success.
  std::int32_t reason = 0;
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
  std::int64_t source = 0;
  String purchaseUUID;
  String paymentToken;
  List<SGameShopProducts::Product> products;

  // The products list is not tied to a version but comes last: at version 0 it follows source
  // directly, at 1 it follows purchaseUUID, and at 2 paymentToken. Moving it next to its declared
  // neighbours would not be harmless.
  WIRE_BODY(Msg, reason, productId, priceId, source, Since<1>(purchaseUUID), Since<2>(Secret(paymentToken)), products)
};

}  // namespace Nio
