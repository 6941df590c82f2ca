#pragma once

#include <map>
#include <set>
#include <string>

#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/core/OrderedMap.h"
#include "shop/IShopService.h"
#include "shop/ShopSignals.h"
#include "shop/purchasing/IPurchaseService.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}  // namespace CV::Framework::Core::PersistenceData
namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login
namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::Purchasing {
struct PaymentResponse;
}

namespace CV::Framework::Shop {

class IPriceResolver;
class IShopModel;
struct GameShopBuySync;

/// A purchase with real money, from the request until the game server's answer.
struct BuyInfo : BuyOptions {
  std::int64_t UserId = 0;
  std::int64_t Bundle = 0;
  std::int64_t Price = 0;
  /// Once the player has paid.
  std::string TransactionId;
  /// Once the web API has accepted the receipt.
  std::string PaymentToken;
  DESCRIBE(BuyInfo, (BuyOptions), (UserId, Bundle, Price, TransactionId, PaymentToken))
};

struct PendingPurchases {
  static constexpr std::string_view StoredName = "CV.Framework.Shop.PendingPurchases";
  static constexpr bool StoredEncrypted = true;

  /// By store product, of which the store holds one unconfirmed purchase at most.
  std::map<std::string, BuyInfo> Purchases;
  DESCRIBE(PendingPurchases, (), (Purchases))
};

/// Leads a purchase with real money through its steps: the store takes the money, the web API gives a token for the
/// receipt, the game server delivers for the token, and only then is the purchase confirmed to the store.
///
/// Each step is saved first. The store tells of an unconfirmed purchase after every start, so one that was broken off
/// goes on where it was, as soon as its buyer is signed in.
class PaidPurchases final : public Object,
                            public Purchasing::IPurchaseHandler,
                            public IInitializable,
                            public IDisposable {
 public:
  DESCRIBE_BASES(PaidPurchases, IPurchaseHandler)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

  void Begin(const Data::Entities::Bundle& bundle, const Data::Entities::Price& price, const BuyOptions& options);
  /// Takes any buy reply, and ends the purchase whose final answer it is.
  void OnAnswer(const GameShopBuySync& sync);
  /// A new session has begun, in which earlier requests will not be answered: the deliveries that were asked for are
  /// asked for again, once the session is signed in. The server delivers a payment once, and answers again with a
  /// success.
  void OnNewCatalog();

  void PurchaseStarted(const Purchasing::Product& product) override;
  void PurchaseProcessed(const Purchasing::Product& product, const std::string& receipt,
                         const std::string& transactionId) override;
  void PurchaseCompleted(const Purchasing::Product& product, const std::string& transactionId) override;
  void PurchaseFailed(const std::optional<Purchasing::Product>& product, const std::string& reason) override;
  void PurchaseVerification(bool, const std::string&) override {}

 private:
  /// What the payments call needs that is not saved.
  struct Payment {
    Purchasing::Core::Products::ProductMetadata Metadata;
    std::string Receipt;
  };

  std::map<std::string, BuyInfo>& Purchases();
  void Save();
  BuyInfo* RecordFor(const std::string& productId, const std::string& transactionId);
  std::optional<BuyInfo> Reconstruct(const std::string& productId) const;
  bool IsAnotherPlayers(const BuyInfo& info) const;
  void TrySendRequests();
  void RequestToken(const std::string& productId, const BuyInfo& info, const Payment& payment);
  void RequestDelivery(const std::string& productId, const BuyInfo& info);
  void OnPaymentResponse(const Purchasing::PaymentResponse& response);
  void Fail(const std::string& productId, const GameShopBuyErrorInfo& error);

  Inject<IMessageNotifySender> _messageNotifySender;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Purchasing::IPurchaseService> _purchaseService;
  Inject<IShopModel> _shopModel;
  Inject<IPriceResolver> _priceResolver;
  Inject<SharedModels::Login::ISharedLoginModel> _sharedLoginModel;
  Inject<CV::Framework::Core::PersistenceData::IPersistenceDataService> _persistenceDataService;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Scope _listening{this};

  std::optional<PendingPurchases> _pending;
  // All by store product.
  /// Requests that were made while an earlier purchase of the product was paid but not finished.
  std::map<std::string, BuyInfo> _laterRequests;
  /// Purchases whose next step waits for their buyer to be signed in.
  OrderedMap<std::string, Payment> _requestQueue;
  std::set<std::string> _waitingResponseFromGameServer;
};

}  // namespace CV::Framework::Shop
