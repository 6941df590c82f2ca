// The shop by taps: opening it, buying with diamonds and with real money through the store's own dialog.

#include "platform/outside/LocalStore.h"
#include "platform/widgets/ScrollView.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "ui/inventory/IInventoryService.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Plumtide::Services::Inventory::IInventoryService;

struct Shop : Journey {
  Shop() {
    Arrive();
    player.WaitFor("world");
    if (StepUntil([&] { return player.Sees("gameAnnouncement"); }, 6s)) {
      player.WaitUntilGone("itemProgressToast", 10s);
      player.Tap("gameAnnouncement/close");
      player.WaitUntilGone("gameAnnouncement");
    }
    player.WaitFor("clubhouseHud/play");
    StepFor(1s);
  }

  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }
};

TEST_F(Shop, TheTopBarOpensTheShopWithItsCategoriesSideBySide) {
  TapTopBarAdd("slot2");
  player.WaitFor("shop/bundle_201");
  StepFor(1s);
  player.Screenshot("shop");
  EXPECT_EQ(player.TextOf("bundle_101/price"), "$0.99");
  EXPECT_EQ(player.TextOf("bundle_201/price"), "10");
  EXPECT_TRUE(player.Sees("bundle_501/countdown"));
  EXPECT_FALSE(player.Sees("bundle_201/countdown"));
  // Sold from level 3 on.
  EXPECT_FALSE(player.Sees("bundle_404"));

  const float before = player.Find("shop/scroll")->GetComponent<ScrollView>()->Offset().X;
  player.Tap("shop/tab3");
  StepFor(1s);
  EXPECT_GT(player.Find("shop/scroll")->GetComponent<ScrollView>()->Offset().X, before);
  player.Screenshot("shop_energy");
  player.Tap("shop/close");
  player.WaitUntilGone("shop");
  TapTopBarAdd("slot3");
  player.WaitFor("shop/bundle_201");
}

TEST_F(Shop, ABundleBoughtForDiamondsIsPaidAndGrantedWithItsRewards) {
  const std::int64_t diamonds = Held("Diamonds");
  const std::int64_t coins = Held("Coins");
  TapTopBarAdd("slot2");
  player.Tap("bundle_201/buy");
  player.WaitFor("dialog");
  player.Screenshot("shop_confirm");
  player.Tap("dialog/first");
  player.WaitFor("shopRewards");
  StepFor(2s);
  player.Screenshot("shop_rewards");
  EXPECT_EQ(player.TextOf("shopRewards/bundleName"), "Handful of Coins");
  EXPECT_EQ(Held("Diamonds"), diamonds - 10);
  EXPECT_EQ(Held("Coins"), coins + 1000);
  player.Tap("shopRewards/close");
  player.WaitUntilGone("shopRewards");
  StepFor(2s);
  EXPECT_EQ(Get<IInventoryService>().GetCurrencyCount(CurrencyType::Coins), coins + 1000);
}

TEST_F(Shop, ABundleTooDearIsRefusedBeforeAnythingIsSent) {
  server->Change(UserId(), [&](auto& account) {
    EXPECT_TRUE(
        server->Get<Server::Wallet>().Take(account, {{"Diamonds", Server::Wallet::Balance(account, "Diamonds") - 3}}));
  });
  StepFrames(5);
  TapTopBarAdd("slot2");
  player.Tap("bundle_201/buy");
  EXPECT_THAT(player.TextOf("dialog"), testing::HasSubstr("Not enough"));
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");
  EXPECT_EQ(Held("Diamonds"), 3);
  player.Tap("bundle_201/buy");
}

TEST_F(Shop, ARealMoneyBundleGoesThroughTheStoresDialog) {
  const std::int64_t diamonds = Held("Diamonds");
  TapTopBarAdd("slot2");

  ExpectError("OnPurchaseFailed");
  player.Tap("bundle_101/buy");
  player.WaitFor("store");
  player.Screenshot("shop_store");
  player.Tap("store/cancel");
  player.WaitFor("dialog");
  EXPECT_THAT(player.TextOf("dialog"), testing::HasSubstr("Purchase cancelled"));
  player.Tap("dialog/first");

  player.Tap("bundle_101/buy");
  player.Tap("store/decline");
  player.WaitFor("dialog");
  EXPECT_THAT(player.TextOf("dialog"), testing::HasSubstr("The payment was declined."));
  player.Screenshot("shop_declined");
  player.Tap("dialog/first");
  EXPECT_EQ(Held("Diamonds"), diamonds);

  player.Tap("bundle_101/buy");
  player.Tap("store/buy");
  player.WaitFor("shopRewards");
  EXPECT_EQ(Held("Diamonds"), diamonds + 20);
  player.Tap("shopRewards/close");
}

TEST_F(Shop, APurchaseBrokenOffInTheStoresDialogCostsNothing) {
  const std::int64_t diamonds = Held("Diamonds");
  TapTopBarAdd("slot2");
  player.Tap("bundle_101/buy");
  player.WaitFor("store");
  Quit();
  Arrive();
  StepFor(2s);
  EXPECT_EQ(Held("Diamonds"), diamonds);
  EXPECT_TRUE(Get<IStore>().WithId("diamonds_20")->TransactionId.empty());
}

}  // namespace
}  // namespace Testing
