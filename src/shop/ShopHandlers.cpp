/*
 * Translates between the server's shop structures and the shop's own messages. Where the fields
 * match one to one, a handler is just a list of copies, from the server's structure for what comes
 * in and towards it for what goes out. Two handlers are written by hand: an update has to reach
 * the catalog before it is announced, and the answer to a purchase carries a numeric reason that
 * must be given a name.
 */
#include <array>

#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "shop/ShopInstaller.h"
#include "shop/ShopMessages.h"
#include "shop/catalog/ShopModelConverter.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;
using CV::Framework::Shop::Data::Conversion::ShopModelConverter;

namespace CV::Framework::Shop {
namespace {

using Nio::OrEmpty;
namespace Protocol = Nio::Protocol;

// Keeps the order and any duplicates of the list; an absent list gives no ids.
std::vector<std::int64_t> IdsOf(const Nio::List<RawProduct>& products) {
  std::vector<std::int64_t> ids;
  for (const RawProduct& product : OrEmpty(products)) ids.push_back(product.id);
  return ids;
}

std::optional<GameShopBuyErrorInfo> ErrorOf(int reason) {
  // The position is the meaning: reason n takes entry n - 1, so 1 is "NOT_AVAILABLE_PRODUCT" and 9
  // is "NOT_ENOUGH_MONEY". A name put in the middle would shift all those after it.
  constexpr std::array names{"NOT_AVAILABLE_PRODUCT", "ILLEGAL_OPERATION", "ILLEGAL_PRODUCT", "ILLEGAL_PRICE",
                             "NOT_AVAILABLE_PRICE",   "UNSUPPORTED_PRICE", "EMPTY_PRICE",     "UNSUPPORTED_CURRENCY",
                             "NOT_ENOUGH_MONEY",      "INTERNAL_ERROR"};
  if (reason == 0) return std::nullopt;
  // A reason outside the table, such as 11 or -1, keeps its number and gets an empty name, so it
  // still counts as an error. std::ssize is signed, which keeps the comparison with an int free of
  // conversion surprises.
  return GameShopBuyErrorInfo{reason, reason > 0 && reason <= std::ssize(names) ? names[reason - 1] : ""};
}

using GameShopProductsSyncHandler =
    CopySyncHandler<GameShopProductsSync, Nio::SGameShopProducts, Protocol::S_GAME_SHOP_PRODUCTS,
                    Copy<&Nio::SGameShopProducts::rootCategories, &GameShopProductsSync::RootCategories>,
                    Copy<&Nio::SGameShopProducts::products, &GameShopProductsSync::Products>,
                    Copy<&Nio::SGameShopProducts::realmoneyPrices, &GameShopProductsSync::RealmoneyPrices>>;

// Does part of the work itself instead of just copying: it applies the change to the catalog and
// passes on nothing but ids.
class GameShopUpdateSyncHandler final
    : public PlatformSyncHandler<GameShopUpdateSync, Nio::SGameShopUpdate, Protocol::S_GAME_SHOP_UPDATE> {
  void Handle(const Nio::SGameShopUpdate& message) override {
    // Comes before Send, so that whoever hears of the update and looks up an id finds the catalog
    // already changed.
    _shopModelConverter->Update(OrEmpty(message.added), OrEmpty(message.updated), OrEmpty(message.removed));
    // The removed products arrive as plain ids, while the added and updated ones are whole
    // products that IdsOf has to reduce.
    Send({.AddedProducts = IdsOf(message.added),
          .RemovedProducts = OrEmpty(message.removed),
          .UpdatedProducts = IdsOf(message.updated)});
  }

  Inject<ShopModelConverter> _shopModelConverter;
};

using GameShopBuyNotifyHandler =
    CopyNotifyHandler<GameShopBuyNotify, Nio::CGameShopBuy, Protocol::C_GAME_SHOP_BUY,
                      Copy<&GameShopBuyNotify::ProductId, &Nio::CGameShopBuy::productId>,
                      Copy<&GameShopBuyNotify::PriceId, &Nio::CGameShopBuy::priceId>,
                      Copy<&GameShopBuyNotify::Source, &Nio::CGameShopBuy::source>,
                      Copy<&GameShopBuyNotify::Location, &Nio::CGameShopBuy::location>,
                      Copy<&GameShopBuyNotify::DeliveryType, &Nio::CGameShopBuy::deliveryType>,
                      Copy<&GameShopBuyNotify::PaymentToken, &Nio::CGameShopBuy::paymentToken>>;

// Passes the products on as they came; ShopService puts them into the catalog, and does so for a
// successful purchase alone.
class GameShopBuySyncHandler final
    : public PlatformSyncHandler<GameShopBuySync, Nio::SGameShopBuy, Protocol::S_GAME_SHOP_BUY> {
  void Handle(const Nio::SGameShopBuy& message) override {
    // Reason 0 means success, and ErrorOf returns nothing for that same value, so Success and
    // ErrorInfo cannot contradict each other.
    Send({.Success = message.reason == 0,
          .ProductId = message.productId,
          .PriceId = message.priceId,
          .Source = message.source,
          .Products = OrEmpty(message.products),
          .ErrorInfo = ErrorOf(message.reason)});
  }
};

}  // namespace

// Has to stand in this file, since the handlers live in an unnamed namespace and cannot be named
// elsewhere.
void BindShopHandlers(Container& container) {
  HandlerInstaller::InstallBindings<GameShopProductsSyncHandler, GameShopUpdateSyncHandler, GameShopBuyNotifyHandler,
                                    GameShopBuySyncHandler>(container);
}

}  // namespace CV::Framework::Shop
