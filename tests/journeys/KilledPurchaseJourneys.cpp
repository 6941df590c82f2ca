// A purchase with real money, from the shop window and from a promotion, with the game killed at each of its steps:
// in the store's dialog, once the store has been paid, once the server has taken the receipt, once the game has its
// token, and once the server has delivered. After the game is started again, the player holds what was paid for once,
// or nothing if nothing was paid; the store keeps no purchase open; and a second start changes nothing.

#include "platform/outside/Store.h"
#include "protocol/game/PlumtideProtocol.h"
#include "server/core/Account.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;

enum class Origin { ShopWindow, Promotion };
enum class Step { InTheStoresDialog, PaidToTheStore, ReceiptTaken, TokenHeard, Delivered };

/// What each origin sells in the store, the button that buys it, and what it gives.
struct Offer {
  std::string Product;
  std::string Buy;
  std::int64_t Diamonds;
  std::int64_t Coins;
};

Offer OfferOf(Origin origin) {
  return origin == Origin::ShopWindow ? Offer{"diamonds_20", "bundle_101/buy", 20, 0}
                                      : Offer{"promo_comeback", "promotion/buy", 80, 5000};
}

struct KilledPurchase : Journey, testing::WithParamInterface<std::tuple<Origin, Step>> {
  static constexpr int LoginPromotion = 1;

  KilledPurchase() {
    // Each start of the game may show what the connection that was cut left behind.
    for (const char* text : {"Socket error", "Remote host closed", "Connection closed"}) AllowError(text);
    Arrive();
    if (origin == Origin::Promotion) {
      // A player of level 2 and of two days, to whom the server offers the promotion at the next sign-in.
      server->Change(UserId(), [&](auto& account) {
        server->Get<Server::Wallet>().Give(account, {}, 100);
        account.CreatedAt -= 2 * 24 * 3600;
      });
      StepFrames(5);
      Quit();
      Arrive();
    }
    player.WaitFor("world");
  }

  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }

  /// The server's record of the purchase's payment, once it has taken the receipt.
  const Server::Payment* Payment() const {
    for (const auto& [token, payment] : server.AccountOf(UserId()).Payments) return &payment;
    return nullptr;
  }

  bool IsOpenInTheStore() const {
    const auto product = Get<IStore>().WithId(offer.Product);
    return product && !product->TransactionId.empty();
  }

  void OpenTheOffer() {
    if (origin == Origin::Promotion) {
      player.WaitFor("promotion", 30s);
      return;
    }
    CloseTheAnnouncement();
    player.WaitFor("clubhouseHud/play");
    StepFor(1s);
    TapTopBarAdd("slot2");
    player.WaitFor("shop/bundle_101");
  }

  /// Buys, and waits until the step is reached. The fault keeps the purchase there until the game is killed.
  void BuyUntil(Step step) {
    switch (step) {
      case Step::InTheStoresDialog:
        break;
      case Step::PaidToTheStore:
        server.Faults().Drop("POST payments");
        break;
      case Step::ReceiptTaken:
        server.Faults().Delay("POST payments", 600s);
        break;
      case Step::TokenHeard:
        server.Faults().Drop(Nio::Protocol::C_GAME_SHOP_BUY);
        break;
      case Step::Delivered:
        server.Faults().Delay(Nio::Protocol::S_GAME_SHOP_BUY, 600s);
        break;
    }
    player.Tap(offer.Buy);
    player.WaitFor("store");
    if (step == Step::InTheStoresDialog) return;
    player.Tap("store/buy");
    const auto reached = [&] {
      switch (step) {
        case Step::PaidToTheStore:
          return IsOpenInTheStore();
        case Step::ReceiptTaken:
          return Payment() != nullptr;
        case Step::TokenHeard:
        case Step::Delivered:
          return Payment() != nullptr && Payment()->Delivered == (step == Step::Delivered);
        case Step::InTheStoresDialog:
          break;
      }
      return true;
    };
    if (!StepUntil(reached, 30s)) throw std::runtime_error("The purchase never reaches the step");
    // The game hears what it is going to hear.
    StepFor(2s);
    if (step == Step::TokenHeard && Payment()->Delivered) throw std::runtime_error("The delivery was not held back");
  }

  /// Until the game has finished with the store, and shows the server's balances.
  void SettleAfterTheStart() {
    Arrive();
    player.WaitFor("world");
    if (!StepUntil([&] { return !IsOpenInTheStore(); }, 30s))
      throw std::runtime_error("The store's purchase stays open");
    auto& inventory = Get<Services::Inventory::IInventoryService>();
    if (!StepUntil([&] { return inventory.GetCurrencyCount(CurrencyType::Diamonds) == Held("Diamonds"); }, 10s)) {
      throw std::runtime_error(fmt::format("{} diamonds shown, {} held",
                                           inventory.GetCurrencyCount(CurrencyType::Diamonds), Held("Diamonds")));
    }
  }

  const Origin origin = std::get<0>(GetParam());
  const Step step = std::get<1>(GetParam());
  const Offer offer = OfferOf(origin);
};

TEST_P(KilledPurchase, GrantsWhatWasPaidForOnceAndLeavesNothingOpen) {
  OpenTheOffer();
  const std::int64_t diamonds = Held("Diamonds");
  const std::int64_t coins = Held("Coins");
  BuyUntil(step);
  player.Screenshot(fmt::format("killed_purchase_{}_{}", static_cast<int>(origin), static_cast<int>(step)));
  Quit();

  SettleAfterTheStart();
  const bool isPaid = step != Step::InTheStoresDialog;
  const std::int64_t granted = isPaid ? offer.Diamonds : 0;
  EXPECT_EQ(Held("Diamonds"), diamonds + granted);
  EXPECT_EQ(Held("Coins"), coins + (isPaid ? offer.Coins : 0));
  if (isPaid) EXPECT_TRUE(Payment() != nullptr && Payment()->Delivered);
  if (origin == Origin::Promotion && isPaid) {
    EXPECT_TRUE(StepUntil([&] { return server.AccountOf(UserId()).Promotions.at(LoginPromotion).Status == "buy"; }));
  }

  // Another start finds nothing left to finish, and offers no promotion that has been bought.
  Quit();
  SettleAfterTheStart();
  StepFor(5s);
  EXPECT_EQ(Held("Diamonds"), diamonds + granted);
  if (origin == Origin::Promotion) EXPECT_EQ(player.Sees("promotion"), !isPaid);
}

std::string KilledPurchaseCaseName(const testing::TestParamInfo<std::tuple<Origin, Step>>& info) {
  constexpr std::array origins{"FromTheShopWindow", "FromAPromotion"};
  constexpr std::array steps{"InTheStoresDialog", "PaidToTheStore", "ReceiptTaken", "TokenHeard", "Delivered"};
  const auto [origin, step] = info.param;
  return fmt::format("{}{}", steps.at(static_cast<int>(step)), origins.at(static_cast<int>(origin)));
}

INSTANTIATE_TEST_SUITE_P(Journeys, KilledPurchase,
                         testing::Combine(testing::Values(Origin::ShopWindow, Origin::Promotion),
                                          testing::Values(Step::InTheStoresDialog, Step::PaidToTheStore,
                                                          Step::ReceiptTaken, Step::TokenHeard, Step::Delivered)),
                         KilledPurchaseCaseName);

}  // namespace
}  // namespace Testing
