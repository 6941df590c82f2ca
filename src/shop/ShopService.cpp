/*
 * Takes a purchase from the request to its BuyCompleteSignal, and keeps the catalog in step with
 * the server. The Buy overloads narrow down to the one with a bundle and a price, which gives real
 * money to PaidPurchases and sends the rest to the server. Those sent wait in a list until an
 * answer takes them out or a new catalog ends them. Lookups read the shop model, while changes to
 * it go through the converter.
 */
#include "shop/ShopService.h"

#include "framework/core/logging/CVLog.h"
#include "shop/ShopMessages.h"
#include "shop/catalog/IShopModel.h"
#include "shop/catalog/ShopModelConverter.h"
#include "shop/purchasing/PaidPurchases.h"
#include "shop/purchasing/PriceResolver.h"

using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::Price;

namespace CV::Framework::Shop {

// Cuts the message at the first ", " and drops everything up to the first colon in what is left:
// "a:ONE, b:TWO" gives "ONE". Without a comma or a colon the text stays whole, since find then
// returns npos, which substr takes as "to the end".
std::string FailureReasonOf(const GameShopBuyErrorInfo& error) {
  std::string_view reason = error.ErrorMessage;
  reason = reason.substr(0, reason.find(", "));
  if (const auto colon = reason.find(':'); colon != std::string_view::npos) reason.remove_prefix(colon + 1);
  return std::string(reason);
}

void ShopService::Initialize() {
  _messageSubscriber->Subscribe(_listening, this, &ShopService::OnGameShopProductsSync);
  _messageSubscriber->Subscribe(_listening, this, &ShopService::OnGameShopUpdateSync);
  _messageSubscriber->Subscribe(_listening, this, &ShopService::OnGameShopBuySync);
}

void ShopService::OnGameShopProductsSync(const GameShopProductsSync& sync) {
  // The catalog is filled before the flag turns true, because whoever observes the flag may read
  // the model at once. Open purchases are ended last, when their listeners can already see the new
  // catalog.
  _shopModelConverter->Convert(sync.RootCategories, sync.Products);
  _initialized = true;
  _paidPurchases->OnNewCatalog();
  EndUnanswered();
}

// The catalog comes with each sign-in, in a session that will not answer what was asked in the one before, as when
// the connection was cut. Whoever waits for such a purchase hears that it has ended: whether it went through, the
// balances of the new session tell, and asking again could pay twice.
void ShopService::EndUnanswered() {
  // The list is emptied before the first signal goes out. A listener that buys again on hearing it
  // adds to the new list, and neither disturbs this loop nor has its new purchase ended by it.
  for (const Unanswered& purchase : std::exchange(_unanswered, {})) {
    _signalSender->Send(BuyCompleteSignal{.ProductId = purchase.ProductId,
                                          .PriceId = purchase.PriceId,
                                          .Source = purchase.Source,
                                          .ErrorInfo = GameShopBuyErrorInfo{.ErrorMessage = ConnectionLost}});
  }
}

// The network handler has already changed the model, so all that is left is to tell the rest of
// the game.
void ShopService::OnGameShopUpdateSync(const GameShopUpdateSync& sync) {
  _signalSender->Send(ShopUpdatedSignal{.AddedProducts = sync.AddedProducts,
                                        .RemovedProducts = sync.RemovedProducts,
                                        .UpdatedProducts = sync.UpdatedProducts});
}

// Returns null both for an unknown id and for an entity of another type, and logs which of the two
// it was. The kind serves the log text alone; the check itself goes by T, so a caller has to name
// the matching one.
template <class T>
std::shared_ptr<T> ShopService::FindOrLog(std::int64_t id, std::string_view kind) const {
  const auto entity = _shopModel->TryGetEntity(id);
  const auto typed = std::dynamic_pointer_cast<T>(entity);
  if (!entity) {
    CVLog::LogError(ShopLogType::InputData, "Unable to find shop entity with id {0}", id);
  } else if (!typed) {
    CVLog::LogError(ShopLogType::InputData, "Entity with id {0} it's not a {1} but a {2}", id, kind, entity->Kind());
  }
  return typed;
}

void ShopService::Buy(std::int64_t bundleId, const BuyOptions& options) {
  // The bundle goes on as a shared pointer, which picks the overload that resolves the price.
  if (const auto bundle = FindOrLog<Bundle>(bundleId, "IBundle")) Buy(bundle, options);
}

void ShopService::Buy(std::int64_t bundleId, std::int64_t priceId, const BuyOptions& options) {
  const auto bundle = FindOrLog<Bundle>(bundleId, "IBundle");
  // The price is looked up once the bundle is known, so a wrong bundle id logs one error and not
  // two.
  const auto price = bundle ? FindOrLog<Price>(priceId, "IPrice") : nullptr;
  if (price) Buy(*bundle, *price, options);
}

void ShopService::Buy(const std::shared_ptr<Bundle>& bundle, const BuyOptions& options) {
  // A null bundle takes the same way out as one without a price, and is logged as "null".
  if (const auto price = bundle ? _priceResolver->TryResolvePrice(*bundle) : nullptr) {
    return Buy(*bundle, *price, options);
  }
  CVLog::LogError(ShopLogType::InputData, "Unable to resolve price for bundle id '{0}'",
                  bundle ? std::to_string(bundle->Id) : "null");
}

void ShopService::Buy(const Bundle& bundle, const Price& price, const BuyOptions& options) {
  // Real money leaves here before the list is touched, so PaidPurchases has to follow these
  // purchases itself and EndUnanswered does not report them.
  if (ShopIapExtensions::IsRealMoneyPrice(price)) return _paidPurchases->Begin(bundle, price, options);
  // Noted before the request is sent, so that an answer finds its entry. Buying the same bundle at
  // the same price twice makes two entries. The request leaves PaymentToken unset, which marks
  // play money.
  _unanswered.push_back({bundle.Id, price.Id, options.Source});
  _messageNotifySender->Send(GameShopBuyNotify{.ProductId = bundle.Id,
                                               .PriceId = price.Id,
                                               .Source = options.Source,
                                               .Location = options.Location,
                                               .DeliveryType = options.DeliveryType});
}

void ShopService::OnGameShopBuySync(const GameShopBuySync& sync) {
  // The source is not compared. Of two equal purchases, one answer takes out the first and leaves
  // the second waiting. An answer to a purchase with real money may match none, and erasing the
  // end iterator would be undefined, hence the check.
  const auto answered = std::ranges::find_if(_unanswered, [&](const Unanswered& purchase) {
    return purchase.ProductId == sync.ProductId && purchase.PriceId == sync.PriceId;
  });
  if (answered != _unanswered.end()) _unanswered.erase(answered);
  // Done before the lookup and the signal, so that both see the catalog as the purchase left it.
  if (sync.Success) _shopModelConverter->Update({}, sync.Products, {});
  // A missing bundle is logged but does not end the method: the buyer still waits for the signal
  // below.
  if (!_shopModel->TryGetEntity<Bundle>(sync.ProductId)) {
    CVLog::LogError(ShopLogType::Purchasing, "{0}: Unable to find bundle with id {1}", "OnGameShopBuySync",
                    sync.ProductId);
  }
  _paidPurchases->OnAnswer(sync);
  _signalSender->Send(BuyCompleteSignal{.Success = sync.Success,
                                        .ProductId = sync.ProductId,
                                        .PriceId = sync.PriceId,
                                        .Source = sync.Source,
                                        .Products = sync.Products,
                                        .ErrorInfo = sync.ErrorInfo});
}

}  // namespace CV::Framework::Shop
