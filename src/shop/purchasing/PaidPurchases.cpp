/*
 * Carries a real-money purchase between the store, the web API and the game server, and keeps its
 * progress in one saved record per store product. Begin writes the record and opens the store,
 * PurchaseProcessed adds the transaction id, the payment response adds the token, and OnAnswer
 * deletes the record and confirms to the store. The fields filled so far tell which step comes
 * next, so TrySendRequests can choose between asking for a token and asking for delivery. Both
 * requests wait in a queue until the login state allows them and no other player's purchase would
 * be sent.
 */
#include "shop/purchasing/PaidPurchases.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "net/rest/WebAuthInfo.h"
#include "shop/ShopMessages.h"
#include "shop/catalog/IShopModel.h"
#include "shop/purchasing/PaymentSignals.h"
#include "shop/purchasing/PriceResolver.h"

using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::Category;
using CV::Framework::Shop::Data::Entities::EntityList;
using CV::Framework::Shop::Data::Entities::Price;

namespace CV::Framework::Shop {
namespace {

using Purchasing::Product;

/// Each once, the in-game shop's first.
EntityList<Bundle> AllBundles(const IShopModel& shop) {
  // Subcategories go to the front in their own order: with roots A and B, and A1 and A2 below A,
  // the walk takes A, A1, A2, B. Reconstruct uses the first match, so this order decides between
  // bundles that share a store product.
  EntityList<Category> categories = shop.RootCategories();
  if (shop.InGameShopCategory()) categories.insert(categories.begin(), shop.InGameShopCategory());
  EntityList<Bundle> bundles;
  std::set<std::int64_t> seen;
  while (!categories.empty()) {
    const auto category = categories.front();
    categories.erase(categories.begin());
    // The in-game shop's category may be among the roots too. The check also ends the walk if
    // categories contain each other.
    if (!seen.insert(category->Id).second) continue;
    std::ranges::copy(category->Bundles(), std::back_inserter(bundles));
    std::ranges::copy(category->Subcategories(), std::inserter(categories, categories.begin()));
  }
  return bundles;
}

}  // namespace

void PaidPurchases::Initialize() {
  _signalSubscriber->Subscribe(_listening, this, &PaidPurchases::OnPaymentResponse);
  // The queue has no timer. A request held back by the login state is tried again here, or when
  // another step calls TrySendRequests.
  _sharedLoginModel->State().Subscribe(_listening, [this] { TrySendRequests(); });
}

std::map<std::string, BuyInfo>& PaidPurchases::Purchases() {
  // Loaded on first use and kept in memory from then on, so a change lasts beyond the process only
  // if Save follows it.
  if (!_pending) _pending = _persistenceDataService->TryLoad<PendingPurchases>().value_or(PendingPurchases());
  return _pending->Purchases;
}

void PaidPurchases::Save() {
  // Calling Purchases also fills _pending, which the line below dereferences.
  if (Purchases().empty()) return _persistenceDataService->Clear<PendingPurchases>();
  _persistenceDataService->Save(*_pending);
}

void PaidPurchases::Begin(const Bundle& bundle, const Price& price, const BuyOptions& options) {
  const std::optional<std::string> productId = _priceResolver->TryGetStoreProductId(bundle);
  if (!productId) return CVLog::LogError(ShopLogType::InputData, "No store product for bundle id '{0}'", bundle.Id);

  const BuyInfo request{options, _webAuthInfo->UserId, bundle.Id, price.Id};
  BuyInfo& stored = Purchases()[*productId];
  // A transaction id marks a purchase that is paid but not finished. A record without one has no
  // known payment, and a new request may overwrite it, whoever made it.
  if (!stored.TransactionId.empty() && IsAnotherPlayers(stored)) {
    // Passing no product makes the failure signal carry zeros, not the other player's bundle and
    // price.
    return PurchaseFailed(std::nullopt, "Another player's purchase of this product is not finished.");
  }
  (stored.TransactionId.empty() ? stored : _laterRequests[*productId]) = request;
  // Saved before the store opens, so a payment reported after a restart still finds its bundle,
  // price and options. A request put in _laterRequests lives in memory only.
  Save();
  _purchaseService->Purchase(*productId);
}

void PaidPurchases::OnNewCatalog() {
  // These purchases already have their token, so an empty payment is enough: delivery needs no
  // receipt. The exchange leaves the set empty for RequestDelivery to fill again.
  for (const std::string& productId : std::exchange(_waitingResponseFromGameServer, {})) _requestQueue[productId] = {};
  TrySendRequests();
}

void PaidPurchases::PurchaseStarted(const Product&) { CVLog::Log(ShopLogType::Purchasing, "IAP: purchase started"); }

void PaidPurchases::PurchaseProcessed(const Product& product, const std::string& receipt,
                                      const std::string& transactionId) {
  CVLog::Log(ShopLogType::Purchasing, "IAP: purchase processed");
  const std::string& productId = product.Definition.Id;
  BuyInfo* info = RecordFor(productId, transactionId);
  if (info == nullptr) return;

  // A different id means a different payment, for which the old token must not be used. If the
  // record holds T1 with its token and T2 arrives, the token is cleared and T2's receipt is sent
  // for a new one. A fresh record has an empty id and takes the same path.
  if (info->TransactionId != transactionId) {
    info->TransactionId = transactionId;
    info->PaymentToken.clear();
    _waitingResponseFromGameServer.erase(productId);
    Save();
  } else if (!info->PaymentToken.empty()) {
    CVLog::Log(ShopLogType::Purchasing, "PurchaseProcessed after fast reconnect");
    // Delivery has been asked for and not yet answered. Repeating it is left to OnNewCatalog.
    if (_waitingResponseFromGameServer.contains(productId)) return;
    CVLog::Log(ShopLogType::Purchasing, "Completing purchase after fast reconnect");
  }
  // A known transaction without a token also gets here, and its receipt is sent again.
  _requestQueue[productId] = {product.ProductMetadata, receipt};
  TrySendRequests();
}

BuyInfo* PaidPurchases::RecordFor(const std::string& productId, const std::string& transactionId) {
  const auto later = _laterRequests.extract(productId);
  if (BuyInfo* stored = Find(Purchases(), productId)) {
    // With T1 stored and a later request waiting, T2 must be the payment for the later request,
    // which then replaces the record. T1 told again keeps the record and its token.
    if (later && stored->TransactionId != transactionId) *stored = later.mapped();
    return stored;
  }

  CVLog::LogWarning(ShopLogType::Purchasing, "IAP: Complete pending purchase.");
  // Not saved yet: PurchaseProcessed does that once it has set the transaction id. The returned
  // pointer stays valid while other products are added, as map nodes do not move.
  if (const std::optional<BuyInfo> guessed = Reconstruct(productId)) return &(Purchases()[productId] = *guessed);
  CVLog::LogError(ShopLogType::Purchasing, "IAP: No cached data of pending purchase.\n{0}", productId);
  return nullptr;
}

// Works back from the store product to a bundle in the current catalog. The buyer is taken to be
// the current user, and options not named here keep their defaults.
std::optional<BuyInfo> PaidPurchases::Reconstruct(const std::string& productId) const {
  for (const auto& bundle : AllBundles(*_shopModel)) {
    if (_priceResolver->TryGetStoreProductId(*bundle) != productId) continue;
    const BuyOptions options{.Location = ShopLocations::Clubhouse, .DeliveryType = Nio::DeliveryType::direct};
    // The price cannot be null here, since a product id is found only through the price that this
    // same lookup returns.
    return BuyInfo{options, _webAuthInfo->UserId, bundle->Id, _priceResolver->TryResolvePrice(*bundle)->Id};
  }
  return std::nullopt;
}

bool PaidPurchases::IsAnotherPlayers(const BuyInfo& info) const {
  // User id 0 means that the buyer is not known, and such a record passes as the current player's.
  return info.UserId != 0 && info.UserId != _webAuthInfo->UserId;
}

void PaidPurchases::TrySendRequests() {
  if (*_sharedLoginModel->State() != LoginState::SignedInGameServerIdle) return;
  // Loops over a copy, because the body erases from the queue.
  for (const auto& [productId, payment] : OrderedMap<std::string, Payment>(_requestQueue)) {
    const BuyInfo* info = Find(Purchases(), productId);
    // The entry stays queued, so another player's purchase waits for its buyer to come back.
    if (info == nullptr || IsAnotherPlayers(*info)) continue;
    _requestQueue.erase(productId);
    if (info->PaymentToken.empty()) {
      RequestToken(productId, *info, payment);
    } else {
      RequestDelivery(productId, *info);
    }
  }
}

void PaidPurchases::RequestToken(const std::string& productId, const BuyInfo& info, const Payment& payment) {
  // The cast drops the fraction: a price of 4.99 is sent as 4.
  _signalSender->Send(Purchasing::PaymentRequest{.Receipt = payment.Receipt,
                                                 .Price = static_cast<int>(payment.Metadata.LocalizedPrice),
                                                 .PriceId = info.Price,
                                                 .Currency = payment.Metadata.IsoCurrencyCode,
                                                 .ProductID = productId,
                                                 .GameShopBundleID = info.Bundle,
                                                 .PromotionID = info.PromotionId});
}

void PaidPurchases::OnPaymentResponse(const Purchasing::PaymentResponse& response) {
  if (!response.Success) {
    const HttpClient::Rest::ErrorInfo error = response.ErrorInfo.value_or(HttpClient::Rest::ErrorInfo());
    CVLog::LogError(ShopLogType::Purchasing, "IAP failed: {0}", error.ToString());
    // The record is kept, so the receipt can be sent again when the store next tells of the
    // transaction.
    return Fail(response.ProductID, {error.Code, error.Message.value_or("")});
  }
  BuyInfo* info = Find(Purchases(), response.ProductID);
  if (info == nullptr || info->TransactionId.empty()) return;
  info->PaymentToken = response.PaymentToken;
  // Saved before delivery is asked for, so after a restart the purchase goes on from the token,
  // not from the receipt.
  Save();
  _requestQueue[response.ProductID] = {};
  TrySendRequests();
}

void PaidPurchases::RequestDelivery(const std::string& productId, const BuyInfo& info) {
  _waitingResponseFromGameServer.insert(productId);
  _messageNotifySender->Send(GameShopBuyNotify{.ProductId = info.Bundle,
                                               .PriceId = info.Price,
                                               .PaymentToken = info.PaymentToken,
                                               .Source = info.Source,
                                               .Location = info.Location,
                                               .DeliveryType = info.DeliveryType});
}

void PaidPurchases::OnAnswer(const GameShopBuySync& sync) {
  // Records are keyed by store product, but the reply is matched by bundle and price. Asking for a
  // token as well keeps a reply from ending a purchase that has not reached delivery.
  const auto answered = std::ranges::find_if(Purchases(), [&](const auto& entry) {
    const BuyInfo& info = entry.second;
    return info.Bundle == sync.ProductId && info.Price == sync.PriceId && !info.PaymentToken.empty();
  });
  if (answered == Purchases().end()) return;
  // A copy, because erasing the entry destroys its key.
  const std::string productId = answered->first;
  _waitingResponseFromGameServer.erase(productId);
  // An internal error is not final: record and token stay and the store is not told, so the
  // transaction, when reported again, leads to another delivery request. Other errors end the
  // purchase as a success does.
  if (sync.ErrorInfo && sync.ErrorInfo->ErrorCode == GameShopBuyErrorInfo::InternalError) return;

  // If the game is killed between these two, the receipt is sent once more, and the servers know it.
  Purchases().erase(answered);
  Save();
  _purchaseService->Complete(productId);
}

void PaidPurchases::PurchaseCompleted(const Product& product, const std::string&) {
  CVLog::Log(ShopLogType::Purchasing, "IAP: purchase completed");
  // Built from the product alone, as OnAnswer has erased the record before it asks the store to
  // complete.
  _signalSender->Send(IapPurchaseCompleteSignal{.Revenue = static_cast<float>(product.ProductMetadata.LocalizedPrice),
                                                .Currency = product.ProductMetadata.IsoCurrencyCode,
                                                .ProductId = product.Definition.Id});
}

void PaidPurchases::PurchaseFailed(const std::optional<Product>& product, const std::string& reason) {
  CVLog::Log(ShopLogType::Purchasing, "IAP: purchase failed");
  Fail(product ? product->Definition.Id : "", {0, reason});
}

// Those who started the purchase know it by its bundle, so the failure names it where it is known.
void PaidPurchases::Fail(const std::string& productId, const GameShopBuyErrorInfo& error) {
  // Only looks the record up and leaves it in place. An unknown product gives zeros for bundle,
  // price and source.
  const BuyInfo* info = productId.empty() ? nullptr : Find(Purchases(), productId);
  _signalSender->Send(BuyCompleteSignal{.ProductId = info != nullptr ? info->Bundle : 0,
                                        .PriceId = info != nullptr ? info->Price : 0,
                                        .Source = info != nullptr ? info->Source : 0,
                                        .ErrorInfo = error});
}

}  // namespace CV::Framework::Shop
