// The shop by taps: opening it, buying with diamonds and with real money through the store's own dialog.

#include "framework/config/localization/LocalizationManager.h"
#include "platform/outside/LocalStore.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "protocol/common/ShopCommands.h"
#include "server/core/Account.h"
#include "server/economy/Wallet.h"
#include "shop/ui/ShopWindow.h"
#include "support/journey/WithFaults.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using Plumtide::Services::Inventory::IInventoryService;

/// The store's stand-in, save that it does not sell one of the catalog's products.
class StoreWithoutProduct final : public Object, public IStore, public IInitializable {
 public:
  DESCRIBE_BASES(StoreWithoutProduct, IStore)
  static constexpr const char* Missing = "diamonds_20";

  void Initialize() override {
    _store->PurchasePaid.Subscribe(this, [this](const StoreProduct& paid) { PurchasePaid.Raise(paid); });
    _store->PurchaseFailed.Subscribe(
        this, [this](const PurchaseFailureDescription& failed) { PurchaseFailed.Raise(failed); });
  }
  Outcome Initialize(std::vector<StoreProductDefinition> definitions) override {
    std::erase_if(definitions, [](const auto& definition) { return definition.Id == Missing; });
    return _store->Initialize(std::move(definitions));
  }
  Outcome FetchAdditionalProducts(std::vector<StoreProductDefinition> definitions) override {
    std::erase_if(definitions, [](const auto& definition) { return definition.Id == Missing; });
    return _store->FetchAdditionalProducts(std::move(definitions));
  }
  std::vector<StoreProduct> Products() const override { return _store->Products(); }
  std::optional<StoreProduct> WithId(const std::string& id) const override { return _store->WithId(id); }
  void InitiatePurchase(const std::string& id) override { _store->InitiatePurchase(id); }
  void ConfirmPendingPurchase(const std::string& id) override { _store->ConfirmPendingPurchase(id); }

 private:
  Inject<LocalStore> _store;
};

struct Shop : Journey {
  Shop() : Shop(Overrides()) {}
  explicit Shop(const Overrides& overrides) {
    ArriveAtTheMap(overrides);
    player.WaitFor("clubhouseHud/play");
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

  // A price in money is written as the language writes it.
  player.Tap("shop/close");
  player.WaitUntilGone("shop");
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  TapTopBarAdd("slot2");
  player.WaitFor("shop/bundle_101");
  StepFor(1s);
  EXPECT_EQ(player.TextOf("bundle_101/price"), "0,99\u00a0$");
  player.Screenshot("shop_de");
}

TEST_F(Shop, ASaleThatRunsOutWhileTheShopIsOpenBeginsAgainWithItsNewCountdown) {
  TapTopBarAdd("slot2");
  player.WaitFor("shop/bundle_501");
  StepFor(1s);
  // Nothing while the tiles are being made again.
  const auto countdown = [&] {
    const Ref<Node> shown = player.Find("bundle_501/countdown");
    const Ref<Label> text = shown ? shown->GetComponentInChildren<Label>() : nullptr;
    return text ? text->Text() : std::string();
  };
  // The test starts at noon, half a day before the week of the sale ends.
  EXPECT_THAT(countdown(), testing::StartsWith("11h 59m"));
  StepFor(12h - 2min, 60s);
  EXPECT_THAT(countdown(), testing::EndsWith("s"));
  player.Screenshot("shop_sale_ending");

  // The server tells of the sale's new week, and the shop's tiles are made again from what it says.
  ASSERT_TRUE(StepUntil([&] { return testing::Value(countdown(), testing::StartsWith("6d 23h")); }, 5min, 1s));
  EXPECT_TRUE(player.Sees("bundle_501/buy"));
  StepFor(1s);
  player.Screenshot("shop_sale_renewed");
}

// The shop shows no video tile, so only the window's own answer to a video that failed is played here.
TEST_F(Shop, AVideoThatCannotBeShownIsExplainedInADialog) {
  TapTopBarAdd("slot2");
  player.WaitFor("shop/bundle_201");
  auto* shop = dynamic_cast<Scenes::Clubhouse::UI::Shop::PTDShopWindowController*>(
      Get<CV::Framework::Core::WindowSystem::IWindowManager>().GetActiveWindow().Get());
  ASSERT_NE(shop, nullptr);
  shop->OnAdvertisingErrorOccurred("no fill");
  player.WaitFor("dialog");
  StepFor(500ms);
  EXPECT_THAT(player.TextOf("dialog"), testing::HasSubstr("No video"));
  EXPECT_THAT(player.TextOf("dialog"), testing::HasSubstr("There is no video to watch right now."));
  EXPECT_EQ(player.TextOf("dialog/first"), "Confirm");
  player.Screenshot("shop_no_video");
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");
  EXPECT_TRUE(player.Sees("shop/bundle_201"));
}

TEST_F(Shop, ABundleBoughtForDiamondsIsPaidAndGrantedWithItsRewards) {
  const std::int64_t diamonds = Held("Diamonds");
  const std::int64_t coins = Held("Coins");
  TapTopBarAdd("slot2");
  player.Tap("bundle_201/buy");
  player.WaitFor("dialog");
  player.Screenshot("shop_confirm");
  EXPECT_THAT(player.TextOf("dialog"), testing::HasSubstr("Buy Handful of Coins for 10 Diamonds?"));
  player.Tap("dialog/first");
  player.WaitFor("shopRewards");
  StepFor(2s);
  player.Screenshot("shop_rewards");
  EXPECT_EQ(player.TextOf("shopRewards/bundleName"), "Handful of Coins");
  EXPECT_EQ(Held("Diamonds"), diamonds - 10);
  EXPECT_EQ(Held("Coins"), coins + 1000);
  CloseTheShopRewards();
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
  // In the order of the game's own questions: what goes ahead first, then Cancel, then the way out that fails it.
  const auto across = [&](std::string_view button) { return player.WaitFor(button)->ScreenRect().Center().X; };
  EXPECT_LT(across("store/buy"), across("store/cancel"));
  EXPECT_LT(across("store/cancel"), across("store/decline"));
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
  CloseTheShopRewards();
}

TEST_F(Shop, TheStoresDialogNamesTheProductInTheGamesLanguage) {
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  TapTopBarAdd("slot2");
  player.Tap("bundle_101/buy");
  player.WaitFor("store");
  EXPECT_THAT(player.TextOf("store"), testing::HasSubstr("20 Diamanten für 0,99\u00a0$."));
  player.Screenshot("shop_store_de");
  player.Tap("store/buy");
  player.WaitFor("shopRewards");
}

TEST_F(Shop, TheCardSelectionOpensTheShopForWhatThePlayerCannotAfford) {
  EnterTheLobby();
  EXPECT_FALSE(player.Sees("lobby/shop"));
  server->Change(UserId(), [&](auto& account) {
    // The cards can be paid in energy or in coins.
    EXPECT_TRUE(server->Get<Server::Wallet>().Take(account, {{"Coins", Server::Wallet::Balance(account, "Coins")},
                                                             {"Energy", Server::Wallet::Balance(account, "Energy")}}));
  });
  StepFor(1s);
  // The shop's button stands beside the way to the other modes, in each language and shape.
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {1280, 720}}) {
    Stage::Current().Resize(width, height);
    for (const std::string language : {"de", "en"}) {
      CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage(language);
      StepFor(500ms);
      const Rect shop = player.Find("lobby/shop")->ScreenRect();
      EXPECT_LE(player.Find("lobby/buy")->ScreenRect().Max().X, shop.Min.X);
      EXPECT_LE(shop.Max().X, player.Find("lobby/changeMode")->ScreenRect().Min.X);
      EXPECT_TRUE(player.CanTap("lobby/changeMode"));
      player.Screenshot(fmt::format("lobby_without_money-{}-{}x{}", language, width, height));
    }
  }
  player.Tap("lobby/shop");
  player.WaitFor("shop/bundle_201");
  StepFor(1s);
  player.Screenshot("shop_lobby");
  player.Tap("shop/close");
  // The card selection's own button is called so too.
  player.WaitUntilGone("shop/scroll");
}

struct ShopWithoutAProduct : Shop {
  ShopWithoutAProduct() : Shop([](Container& project) { project.Bind<StoreWithoutProduct>(); }) {}
};

// The purchase fails before the store is asked, as the store has never heard of the product.
TEST_F(ShopWithoutAProduct, ABundleThatTheStoreDoesNotSellFailsAtOnceAndLeavesTheShopUsable) {
  ExpectError("not found");
  TapTopBarAdd("slot2");
  player.WaitFor("shop/bundle_101");
  EXPECT_EQ(player.TextOf("bundle_101/price"), "UNKNOWN");
  EXPECT_EQ(player.TextOf("bundle_102/price"), "$4.99");
  player.Tap("bundle_101/buy");
  player.WaitFor("dialog");
  EXPECT_THAT(player.TextOf("dialog"), testing::HasSubstr("Purchase failed"));
  EXPECT_FALSE(player.Sees("store"));
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");
  EXPECT_FALSE(Get<Scenes::Generic::UI::TopBar::TopBarComponentPresenter>().IsManual());
  // No overlay stays over the tiles.
  player.Tap("bundle_201/buy");
  player.WaitFor("dialog");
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

struct ShopFaults : WithPurchaseFaults<Shop> {
  /// Once the answer that was held back has come, if it comes, the shop sells again: the player taps a bundle for
  /// diamonds until the shop asks to confirm it.
  void BuyOnceMore() {
    for (int tap = 0; tap < 45; ++tap) {
      if (player.Sees("shopRewards")) {
        CloseTheShopRewards();
        continue;
      }
      try {
        player.Tap("bundle_201/buy");
      } catch (const std::runtime_error&) {
        // Covered while the shop waits for its answer.
        StepFor(2s);
        continue;
      }
      if (StepUntil([&] { return player.Sees("dialog"); }, 2s)) break;
    }
    player.WaitFor("dialog", 1s);
    const std::int64_t coins = Held("Coins");
    player.Tap("dialog/first");
    player.WaitFor("shopRewards", 10s);
    EXPECT_EQ(Held("Coins"), coins + 1000);
    CloseTheShopRewards();
    ExpectTheServersBalances();
  }
};

TEST_P(ShopFaults, LeaveThePlayerAtAWorkingScreenWithTheServersBalances) {
  SCOPED_TRACE(fmt::format("{} in a purchase from the shop, PLUMTIDE_SEED={}", NameOf(fault), seed));
  const std::int64_t diamonds = Held("Diamonds");
  PlayThrough(fmt::format("shop-fault-{}-{}", static_cast<int>(step), static_cast<int>(fault)), [&] {
    TapTopBarAdd("slot2");
    player.WaitFor("shop/bundle_101");
    StepFor(500ms);
    HoldAt(step);
    if (forDiamonds) {
      player.Tap("bundle_201/buy");
      player.Tap("dialog/first");
    } else {
      player.Tap("bundle_101/buy");
      player.Tap("store/buy");
    }
    WaitUntilHeld();
    Inflict(fault);
    // What the game says of it, if anything.
    if (StepUntil([&] { return player.Sees("dialog/first"); }, 5s)) {
      StepFor(500ms);
      player.Screenshot(fmt::format("shop-fault-dialog-{}-{}", static_cast<int>(step), static_cast<int>(fault)));
    }
    PlayOn();
    if (forDiamonds) WaitOutTheHold();
    ExpectTheServersBalances();
    // A purchase whose answer came late shows what it brought.
    if (player.Sees("shopRewards")) CloseTheShopRewards();
    if (!forDiamonds) ExpectThePurchaseSettledAfterARestart("diamonds_20", diamonds, 20);
    // And the shop opens again, and sells.
    if (!player.Sees("shop/bundle_201")) {
      player.WaitFor("clubhouseHud/play", 20s);
      TapTopBarAdd("slot2");
    }
    player.WaitFor("shop/bundle_201", 10s);
    BuyOnceMore();
  });
}

INSTANTIATE_TEST_SUITE_P(Journeys, ShopFaults, EveryPurchaseStepAndFault(), PurchaseFaultName);

}  // namespace
}  // namespace Testing
