/*
 * Runs purchases against a fake game server, a fake web server and a local store, and checks the
 * requests, the reported results and what a restart picks up. Client is one run of the game; the
 * fixture keeps the web server and the catalog, so these and the data folder outlast it when
 * Restart builds the next one. A play-money purchase goes straight to the game server, whereas a
 * paid one passes the store and /payments first and reaches the game server with a payment token.
 * Answer plays the game server's reply, and request numbers start at 0 again in each Client.
 */
#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "net/rest/HttpClientInstaller.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/outside/LocalStore.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "shop/IShopService.h"
#include "shop/ShopInstaller.h"
#include "shop/ShopSignals.h"
#include "shop/purchasing/PaidPurchases.h"
#include "support/Buses.h"
#include "support/DiskFull.h"
#include "support/FakeNetClient.h"
#include "support/ShopCatalog.h"
#include "support/network/FakeWebServer.h"
#include "support/stage/StageTest.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;
using CV::Framework::Core::PersistenceData::IPersistenceDataService;
using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SharedModels::Login::SharedLoginModel;

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using CV::Framework::NonExistentFeatureHandling;

namespace Testing {
namespace {

using namespace CV::Framework::Shop;
using namespace Plumtide::Services::Shop;
using testing::IsEmpty;

constexpr const char* StoreProduct = "diamonds_110";
// The token in this answer is the word that later checks look for in requests, files and the log,
// so it must stay distinctive.
constexpr const char* Accepted = R"({"result":true,"productID":"diamonds_110","paymentToken":"paid-token"})";

/// One run of the game, over the test's data folder.
struct Client : Buses {
  // Server and Results have their initializers run before this body, so the fake can be bound here
  // and signals sent during Start are already recorded. The catalog comes last, once the started
  // services can hear it.
  Client(const FakeWebServer& web, const ShopCatalog& catalog) {
    DefaultPersistenceDataInstaller::InstallBindings(*Services);
    CV::Framework::HttpClient::InstallWebClient(*Services, 45, web.Url("/"));
    Services->BindInstance(Server);
    Services->Bind<SharedLoginModel>();
    PtdShopInstaller::InstallBindings(*Services);
    BindShopHandlers(*Services);
    PtdPurchasingInstaller::InstallBindings(*Services);
    Services->Start();
    Server->Receive(catalog.Message);
  }

  // Goes back to Entry first, so a second call on a running client is a sign-in of its own; one
  // test changes from player 8 to 7 this way. The wait leaves time for purchases left pending to
  // be taken up.
  void SignIn(int userId) {
    Services->Resolve<SharedLoginModel>()->SetState(LoginState::Entry);
    Services->Resolve<CV::Framework::HttpClient::WebAuthInfo>()->SetAuthData(userId, "password");
    Services->Resolve<SharedLoginModel>()->SetState(LoginState::SignedInGameServerIdle);
    StepFor(200ms);
  }

  void Buy(std::int64_t bundle, int promotion = 0) {
    Services->Resolve<IShopService>()->Buy(bundle, {.Source = 3, .Location = "gameScreen", .PromotionId = promotion});
  }

  // The index counts whatever the client sent, in order. A missing message or one of another type
  // throws, which fails the test at this point.
  const Nio::CGameShopBuy& Request(std::size_t index) const {
    return dynamic_cast<const Nio::CGameShopBuy&>(*Server->Sent.at(index));
  }

  // The reply is tied to its purchase by the product and price ids copied from the request. Reason
  // 0 means delivered; another value is an error.
  void Answer(std::size_t request, int reason = 0) {
    Nio::SGameShopBuy reply;
    reply.reason = reason;
    reply.productId = Request(request).productId;
    reply.priceId = Request(request).priceId;
    Server->Receive(reply);
  }

  LocalStore& Store() const { return *Services->Resolve<LocalStore>(); }
  // The store keeps a transaction id until the purchase is confirmed, so an empty one means that
  // nothing is open for this product.
  bool IsPending() const { return !Store().WithId(StoreProduct)->TransactionId.empty(); }

  std::shared_ptr<FakeNetClient> Server = Make<FakeNetClient>(std::make_shared<Nio::PlumtidePlayerMsgFactory>());
  const std::vector<BuyCompleteSignal>& Results = Record<BuyCompleteSignal>();
};

class Purchases : public StageTest {
 protected:
  Purchases() {
    FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
    web.On("/accesstokens", {{.Body = R"({"accessToken":"fresh","expireIn":3600})"}});
    web.On("/payments", {{.Body = Accepted}});
    catalog.Root(Data::Raw::CategoryType::GameShop, {catalog.Category(10200, {forCoins, paid, offer, otherStore})});
    // A real-money line finds its store product by the first number here. Lines with 1 have a row
    // that names StoreProduct, while 2 has just a row for elsewhere, which is why otherStore
    // cannot be priced.
    catalog.Message.realmoneyPrices = {{{1, 1, "elsewhere"}, {1, 2, StoreProduct}, {2, 1, "elsewhere"}}};
    Restart();
  }

  std::int64_t BundleFor(MerchandiseType kind, std::int64_t externalId) {
    return catalog.Bundle({catalog.Price({catalog.Line(kind, externalId, 1)})});
  }

  // The old run is destroyed and frames pass before the new one is built, so the two never overlap
  // on the data folder. References into the old client, such as its Results, are dead afterwards.
  void Restart(int userId = 7) {
    client.reset();
    StepFrames();
    client.emplace(web, catalog);
    client->SignIn(userId);
  }

  // A paid purchase needs time for the store and the web server to answer; Buy alone is enough for
  // play money, whose request is sent at once.
  void Pay(std::int64_t bundle, int promotion = 0) {
    client->Buy(bundle, promotion);
    StepFor(1s);
  }

  FakeWebServer web;
  ShopCatalog catalog;
  const std::int64_t forCoins = BundleFor(MerchandiseType::PlayMoney, 2);
  const std::int64_t paid = BundleFor(MerchandiseType::RealMoney, 1);
  // Sells the same store product as paid under another bundle id, which lets tests see whether a
  // pending transaction is delivered as the bundle that was bought.
  const std::int64_t offer = BundleFor(MerchandiseType::RealMoney, 1);
  const std::int64_t otherStore = BundleFor(MerchandiseType::RealMoney, 2);
  // Declared last so that it is destroyed first, while the web server and the catalog it was built
  // from still exist.
  std::optional<Client> client;
};

TEST_F(Purchases, PlayMoneyIsOneRequestWhoseReasonIsPassedOn) {
  client->Buy(forCoins);
  EXPECT_EQ(client->Request(0).paymentToken, std::nullopt);
  EXPECT_EQ(client->Request(0).location, "gameScreen");
  client->Answer(0, 9);
  // The same request is answered twice and both answers are reported. Reason 9 has a name, whereas
  // 42 has none and leaves the message empty.
  client->Answer(0, 42);
  EXPECT_EQ(client->Results.at(0).ErrorInfo->ErrorMessage, "NOT_ENOUGH_MONEY");
  EXPECT_EQ(client->Results.at(1).ErrorInfo->ErrorMessage, "");

  ExpectError(fmt::format("Unable to resolve price for bundle id '{}'", otherStore));
  client->Buy(otherStore);
  ExpectError("it's not a IBundle but a Price");
  // A bundle is built after its price, so the id just below a bundle's belongs to its price, and
  // buying that is refused.
  client->Buy(paid - 1);
  EXPECT_EQ(client->Server->Sent.size(), 1);
}

TEST_F(Purchases, RealMoneyIsConfirmedOnlyAfterTheGameServerHasDelivered) {
  const auto& revenue = client->Record<IapPurchaseCompleteSignal>();
  Pay(offer, 12);
  const auto payment = web.RequestsTo("/payments").at(0);
  // The price goes out in whole units, cut and not rounded: 4.99 becomes 4.
  EXPECT_EQ(payment.Field("price"), "4");
  EXPECT_EQ(payment.Field("personalPromotionID"), "12");
  EXPECT_EQ(payment.Field("gameShopBundleID"), std::to_string(offer));
  EXPECT_EQ(client->Request(0).paymentToken, "paid-token");
  // The token does outlive a restart, as a later test shows, but it must not be readable in a
  // saved file.
  for (const Path& file : Files::List(data / "")) EXPECT_FALSE(Contains(Files::Read(file), "paid-token")) << file;

  client->Buy(forCoins);
  client->Answer(1);
  // Neither the answer to the play-money purchase nor an error for the paid one may confirm the
  // store's transaction; that waits for reason 0.
  client->Answer(0, GameShopBuyErrorInfo::InternalError);
  EXPECT_TRUE(client->IsPending());
  client->Answer(0);
  EXPECT_FALSE(client->IsPending());
  EXPECT_TRUE(client->Results.back().Success);
  EXPECT_FLOAT_EQ(revenue.at(0).Revenue, 4.99f);
  EXPECT_FALSE(WasLogged("paid-token") || WasLogged("TransactionID"));

  Restart();
  EXPECT_THAT(client->Server->Sent, IsEmpty());
}

// The answers of the session before went with its connection. A purchase for play money is ended, and whether it went
// through the new session's balances tell; a paid one is asked to be delivered again, which the server does once.
TEST_F(Purchases, WhatTheLastSessionLeftUnansweredEndsOrIsAskedAgainAtTheNextSignIn) {
  client->Buy(forCoins);
  Pay(offer);
  ASSERT_EQ(client->Server->Sent.size(), 2);

  auto& login = *client->Services->Resolve<SharedLoginModel>();
  login.SetState(LoginState::SignInGameServer);
  // The catalog arriving in the new session is what ends the play-money purchase. The paid one
  // gets no result yet, hence a single entry.
  client->Server->Receive(catalog.Message);
  ASSERT_EQ(client->Results.size(), 1);
  EXPECT_FALSE(client->Results[0].Success);
  EXPECT_EQ(client->Results[0].ProductId, forCoins);
  EXPECT_EQ(client->Results[0].ErrorInfo->ErrorMessage, ConnectionLost);
  EXPECT_EQ(client->Server->Sent.size(), 2) << "nothing is asked before the session is signed in";

  login.SetState(LoginState::SignedInGameServerIdle);
  ASSERT_EQ(client->Server->Sent.size(), 3);
  EXPECT_EQ(client->Request(2).paymentToken, "paid-token");
  client->Answer(2);
  EXPECT_FALSE(client->IsPending());
  EXPECT_TRUE(client->Results.back().Success);
  // An answer that comes late after all is still passed on.
  client->Answer(0);
  // The three results are the lost connection, the paid delivery and this late answer.
  EXPECT_EQ(client->Results.size(), 3);
}

TEST_F(Purchases, APaymentThatIsNotAcceptedStaysPendingAndGoesOnAfterARestart) {
  AllowError("PaymentRequest failed");
  ExpectError("IAP failed");
  // A refusal that carries a token and an acceptance that lacks one both count as not accepted.
  // Each start tries again and takes the next answer, so the third try succeeds.
  web.On("/payments",
         {{.Body = R"({"result":false,"paymentToken":"x"})"}, {.Body = R"({"result":true})"}, {.Body = Accepted}});
  Pay(offer);
  EXPECT_FALSE(client->Results.at(0).Success);
  Restart();
  EXPECT_FALSE(client->Results.at(0).Success);
  EXPECT_THAT(client->Server->Sent, IsEmpty());

  Restart();
  EXPECT_EQ(client->Request(0).productId, offer);
  // With its token, it needs the web API no more.
  Restart();
  EXPECT_EQ(web.RequestsTo("/payments").size(), 3);
  EXPECT_EQ(client->Request(0).paymentToken, "paid-token");
}

TEST_F(Purchases, AnUnfinishedPurchaseKeepsItsBundleAndItsBuyer) {
  Pay(offer);
  Pay(paid);
  EXPECT_EQ(client->Server->Sent.size(), 1);

  // The pending transaction belongs to player 7. Player 8 neither receives it nor can buy the same
  // store product, and it goes on when 7 signs in.
  Restart(8);
  Pay(paid);
  EXPECT_THAT(client->Server->Sent, IsEmpty());
  EXPECT_FALSE(client->Results.at(0).Success);
  client->SignIn(7);
  EXPECT_EQ(client->Request(0).productId, offer);
}

TEST_F(Purchases, ANewTransactionDoesNotUseTheOldToken) {
  Pay(offer);
  // Confirms in the store directly, without an answer from the game server, so the next purchase
  // opens a new transaction and has to fetch a token of its own.
  client->Store().ConfirmPendingPurchase(StoreProduct);
  web.On("/payments", {{.Body = R"({"result":true,"paymentToken":"second"})"}});
  StepFor(5s);
  Pay(paid);
  EXPECT_EQ(client->Request(1).productId, paid);
  EXPECT_EQ(client->Request(1).paymentToken, "second");
}

TEST_F(Purchases, APaidPurchaseWithoutARecordIsDeliveredByItsStoreProduct) {
  Pay(paid);
  // Drops the game's record of what was bought while the store keeps its transaction. The bundle
  // is then looked up by store product, and paid is found, which stands before offer in the
  // category.
  client->Services->Resolve<IPersistenceDataService>()->Clear<PendingPurchases>();
  Restart();
  EXPECT_EQ(client->Request(0).productId, paid);

  client->Services->Resolve<IPersistenceDataService>()->Clear<PendingPurchases>();
  // With no bundle left to match, the transaction must stay pending, since confirming it would
  // lose a purchase that was paid.
  catalog[catalog.Message.rootCategories->front().id].children.reset();
  ExpectError("IAP: No cached data of pending purchase.");
  Restart();
  EXPECT_TRUE(client->IsPending());
}

TEST_F(Purchases, APaymentThatTheStoreCannotRecordIsNotTaken) {
  ExpectError("OnPurchaseFailed()");
  AllowError("File too large");
  AllowError("Save file CV.Framework.Shop.PendingPurchases");
  {
    // Not a byte more: the store's record of what it took is a small file.
    const DiskFull full(0);
    Pay(paid);
  }
  // A payment that no file remembers would be gone with the game, and the player told that nothing was charged.
  EXPECT_FALSE(client->Results.at(0).Success);
  EXPECT_FALSE(client->IsPending());
  EXPECT_THAT(web.RequestsTo("/payments"), IsEmpty());

  // The full disk ended with the block above, and the refused attempt must not stand in the way of
  // a new one.
  Restart();
  Pay(paid);
  EXPECT_EQ(client->Request(0).productId, paid);
}

TEST_F(Purchases, ACancelledPurchaseFailsWithTheStoresReason) {
  ExpectError("OnPurchaseFailed()");
  client->Store().NextFailure = PurchaseFailureReason::UserCancelled;
  Pay(paid);
  EXPECT_THAT(client->Results.at(0).ErrorInfo->ErrorMessage, testing::StartsWith("Reason:UserCancelled, Message:"));
  EXPECT_THAT(web.RequestsTo("/payments"), IsEmpty());
  EXPECT_TRUE(client->Services->Resolve<IPTDPurchaseService>()->IsAvailable());
}

}  // namespace
}  // namespace Testing
