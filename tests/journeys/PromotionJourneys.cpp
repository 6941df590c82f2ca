// Personal promotions by taps: each offered at its moment in its own window, bought, cancelled or declined.

#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "protocol/common/ShopCommands.h"
#include "server/core/Account.h"
#include "server/core/Settings.h"
#include "server/economy/Wallet.h"
#include "shop/promotions/PromotionRecords.h"
#include "support/journey/WithFaults.h"

namespace Testing {
namespace {

using namespace Plumtide;
namespace SectionTypes = Plumtide::Services::Clubhouse::SectionTypes;

// Drives the promotion windows by taps and checks each outcome against the record that the server
// keeps in the player's account. The constructor leaves a signed-in player with offers to come,
// and a test then waits for a window, answers it and reads the status. A status moves from "none"
// to "trigger" when the offer appears, then to "abort", "decline" or "buy" with the answer. The
// login offer comes first and covers the hub, so tests of later offers close it and the
// announcement before they go on.
struct Promotions : Journey {
  /// A player of level 2 and of two days, to whom the server offers its promotions, signed in again so that the game
  /// fetches them.
  Promotions() {
    Arrive();
    // The account is changed on the server while the game runs, so the game knows nothing of it
    // until the second arrival. The age is in seconds: 2 * 24 * 3600 = 172800 moves the creation
    // back two days.
    server->Change(UserId(), [&](auto& account) {
      server->Get<Server::Wallet>().Give(account, {{"Diamonds", 100}}, 100);
      account.CreatedAt -= 2 * 24 * 3600;
    });
    StepFrames(5);
    Quit();
    Arrive();
    player.WaitFor("world");
  }

  // Reads the server's record, not the window. "none" stands for an offer that has no record yet,
  // which keeps it apart from one that was declined.
  std::string Status(int promotion) const {
    const auto* record = Find(server.AccountOf(UserId()).Promotions, promotion);
    return record != nullptr ? record->Status : "none";
  }

  /// Whatever else the hub opens at the start, such as the game's announcement.
  void CloseAnnouncement() {
    CloseTheAnnouncement(8s);
    player.WaitFor("clubhouseHud/play");
    StepFor(1s);
  }

  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }

  // These are the keys of the account's Promotions. Key 4, the energy offer, is read by number in
  // its own test.
  static constexpr int Login = 1;
  static constexpr int ShopOpened = 2;
  static constexpr int ShopClosed = 3;
  static constexpr int LoungeOpened = 5;
};

TEST_F(Promotions, TheLoginOfferIsShownOnceAndACancelInTheStoreLeavesItOpenUntilItIsBought) {
  player.WaitFor("promotion", 30s);
  StepFor(1s);
  player.Screenshot("promotion_login");
  EXPECT_EQ(player.TextOf("promotion/price"), "Only $1.99!");
  // Seconds after the offer a three-day countdown already reads 2d 23h. Only the start is
  // compared, because the rest runs on.
  EXPECT_THAT(player.TextOf("promotion/countdown"), testing::StartsWith("2d 23h"));
  EXPECT_EQ(Status(Login), "trigger");

  // Must stand before the cancel, which makes the game report this error.
  ExpectError("OnPurchaseFailed");
  // Taken before the cancelled attempt, so the later sum of exactly 80 more also shows that the
  // cancel brought nothing.
  const std::int64_t diamonds = Held("Diamonds");
  player.Tap("promotion/buy");
  player.Tap("store/cancel");
  StepFor(1s);
  EXPECT_TRUE(player.Sees("promotion"));
  EXPECT_FALSE(player.Sees("dialog"));
  EXPECT_EQ(Status(Login), "abort");

  player.Tap("promotion/buy");
  player.Tap("store/buy");
  player.WaitFor("shopRewards");
  EXPECT_EQ(Held("Diamonds"), diamonds + 80);
  EXPECT_EQ(Status(Login), "buy");
  player.Screenshot("promotion_rewards");
  CloseTheShopRewards();
  StepFor(2s);
  EXPECT_FALSE(player.Sees("promotion"));

  Quit();
  Arrive();
  // An absence can't be waited for, so the game gets five seconds in which the offer could have
  // come back.
  StepFor(5s);
  EXPECT_FALSE(player.Sees("promotion"));
}

TEST_F(Promotions, TheShopOffersItsOwnWhenItOpensAndAnotherWhenItClosesAndClosingDeclinesThem) {
  player.WaitFor("promotion", 30s);
  player.Tap("promotion/close");
  player.WaitUntilGone("promotion");
  EXPECT_EQ(Status(Login), "decline");
  StepFor(1s);
  CloseAnnouncement();

  const std::int64_t coins = Held("Coins");
  TapTopBarAdd("slot2");
  player.WaitFor("promotion", 10s);
  StepFor(1s);
  player.Screenshot("promotion_shop");
  EXPECT_EQ(Status(ShopOpened), "trigger");
  EXPECT_TRUE(player.Sees("shop"));
  // This offer costs diamonds, which the fixture gave, so the rewards follow at once with no store
  // dialog between.
  player.Tap("promotion/buy");
  player.WaitFor("shopRewards");
  EXPECT_EQ(Held("Coins"), coins + 9000);
  EXPECT_EQ(Status(ShopOpened), "buy");
  CloseTheShopRewards();

  // The rewards have to be closed first. Closing the shop is itself the trigger of the next offer.
  player.Tap("shop/close");
  player.WaitFor("promotion", 10s);
  StepFor(1s);
  player.Screenshot("promotion_shop_closed");
  EXPECT_EQ(player.TextOf("promotion/price"), "10 Diamonds instead of 30");
  player.Tap("promotion/close");
  player.WaitUntilGone("promotion");
  EXPECT_EQ(Status(ShopClosed), "decline");
}

// The promotions were fetched at sign-in, before the switch, so the German price shows that the
// text follows the current language and not that of the sign-in.
TEST_F(Promotions, AnOfferReadsInTheLanguageThatThePlayerSwitchedToAfterSigningIn) {
  player.WaitFor("promotion", 30s);
  player.Tap("promotion/close");
  player.WaitUntilGone("promotion");
  CloseAnnouncement();

  player.Tap("topBar/settings");
  player.WaitFor("settingsPopUp");
  player.Tap("settingsPopUp/language");
  player.WaitFor("languagePopUp");
  StepFor(500ms);
  player.Tap("languagePopUp/de");
  StepFor(1s);
  player.Tap("languagePopUp/close");
  player.WaitFor("settingsPopUp");
  player.Tap("settingsPopUp/close");
  player.WaitUntilGone("settingsPopUp");
  StepFor(1s);

  TapTopBarAdd("slot2");
  player.WaitFor("promotion", 10s);
  // The opening offer lies over the shop and has to go before the shop's own close can be tapped.
  player.Tap("promotion/close");
  player.WaitUntilGone("promotion");
  player.Tap("shop/close");
  player.WaitFor("promotion", 10s);
  StepFor(1s);
  player.Screenshot("promotion_shop_closed_de");
  EXPECT_EQ(player.TextOf("promotion/price"), "10 Diamanten statt 30");
}

TEST_F(Promotions, ARoomThatIsBuiltBringsItsOfferOnce) {
  player.WaitFor("promotion", 30s);
  player.Tap("promotion/close");
  player.WaitUntilGone("promotion");
  CloseAnnouncement();
  // The level-up window may or may not have opened by now; if it has, it is claimed so that the
  // locked room can be tapped.
  if (player.Sees("levelUp")) {
    player.Tap("levelUp/claim");
    player.WaitUntilGone("levelUp", 10s);
  }

  player.Tap("lock_Lounge");
  player.Tap("sectionUnlockDialog/build");
  // Building takes time, so the model is polled for up to 10 seconds. A room that stays locked
  // ends the test here, not in the long wait for its offer.
  ASSERT_TRUE(StepUntil(
      [] {
        return *Get<Services::Clubhouse::IClubHouseService>().Model().FindSection(SectionTypes::Lounge)->IsUnlocked();
      },
      10s));
  player.WaitFor("promotion", 40s);
  StepFor(1s);
  player.Screenshot("promotion_section");
  EXPECT_EQ(Status(LoungeOpened), "trigger");
  player.Tap("promotion/close");
  player.WaitUntilGone("promotion");
  EXPECT_EQ(Status(LoungeOpened), "decline");
}

/// A player of an hour, as the server meets every new one.
struct NewcomerPromotion : Journey {
  // Set before the first arrival, so the setting already holds when the new account signs in.
  NewcomerPromotion() { server->Get<Server::Settings>().OfferPromotionsToNewcomers = true; }
};

TEST_F(NewcomerPromotion, TheFirstVisitToTheShopBringsItsOffer) {
  Arrive();
  player.WaitFor("world");
  CloseTheAnnouncement(8s);
  player.WaitFor("clubhouseHud/play");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("promotion")) << "the welcome back is for a player who comes back";

  TapTopBarAdd("slot2");
  player.WaitFor("promotion", 10s);
  StepFor(1s);
  player.Screenshot("promotion_newcomer");
  // Key 2 is the offer of the opened shop. at() throws if the server has no such record, which
  // fails the test.
  EXPECT_EQ(server.AccountOf(UserId()).Promotions.at(2).Status, "trigger");
  player.Tap("promotion/close");
  player.WaitUntilGone("promotion");
  EXPECT_EQ(server.AccountOf(UserId()).Promotions.at(2).Status, "decline");
}

/// A player of two days who reaches level 2 in the game, for whom the game fetches the promotions again.
struct EnergyPromotion : Journey {};

TEST_F(EnergyPromotion, LowEnergyAfterARoundBringsTheEnergyOfferOverTheResults) {
  Arrive();
  player.WaitFor("world");
  BecomeAPlayerOfTwoDaysAtLevelTwoWith(4);

  PlayARoundToItsResults(2);
  // Checks the condition for the offer before the long wait, so that a missing window isn't
  // mistaken for a player with energy to spare.
  EXPECT_LT(Server::Wallet::Balance(server.AccountOf(UserId()), "Energy"), 5);

  player.WaitFor("promotion", 120s);
  StepFor(1s);
  player.Screenshot("promotion_energy");
  EXPECT_EQ(player.TextOf("promotion/amount"), "x100");
  player.Tap("promotion/close");
  player.WaitUntilGone("promotion");
  EXPECT_EQ(server.AccountOf(UserId()).Promotions.at(4).Status, "decline");
}

TEST_F(Promotions, AnExpiredOfferIsGone) {
  server->Change(UserId(), [](auto& account) {
    // 400 hours are 16 days and 16 hours, far past the three days that the login offer counts
    // down.
    for (auto& [id, record] : account.Promotions) record.OfferedAt -= 400 * 3600;
  });
  Quit();
  Arrive();
  StepFor(5s);
  EXPECT_FALSE(player.Sees("promotion"));
}

using PromotionFaults = WithPurchaseFaults<Promotions>;

TEST_P(PromotionFaults, LeaveThePlayerAtAWorkingScreenWithTheServersBalances) {
  SCOPED_TRACE(fmt::format("{} in a promotion's purchase, PLUMTIDE_SEED={}", NameOf(fault), seed));
  // The purchase for diamonds is tried on the shop's offer, the one through the store on the login
  // offer.
  const int promotion = forDiamonds ? ShopOpened : Login;
  const std::int64_t diamonds = Held("Diamonds");
  PlayThrough(fmt::format("promotion-fault-{}-{}", static_cast<int>(step), static_cast<int>(fault)), [&] {
    player.WaitFor("promotion", 30s);
    StepFor(1s);
    if (forDiamonds) {
      player.Tap("promotion/close");
      player.WaitUntilGone("promotion");
      CloseAnnouncement();
      TapTopBarAdd("slot2");
      player.WaitFor("promotion", 10s);
      StepFor(1s);
      // Held only now, so that the calls made on the way to the shop pass freely.
      HoldAt(step);
      player.Tap("promotion/buy");
    } else {
      // Placed before both taps, since the purchase may be held at a step that either of them
      // starts.
      HoldAt(step);
      player.Tap("promotion/buy");
      player.Tap("store/buy");
    }
    WaitUntilHeld();
    Inflict(fault);
    PlayOn();
    if (forDiamonds) WaitOutTheHold();
    ExpectTheServersBalances();
    // A purchase whose answer came late shows what it brought.
    if (player.Sees("shopRewards")) CloseTheShopRewards();
    // A store purchase is settled across a restart: the balance from before the fault and the 80
    // diamonds of the offer are what it is measured by.
    if (!forDiamonds) ExpectThePurchaseSettledAfterARestart("promo_comeback", diamonds, 80);
    // A promotion that the server has sold is offered no more, once any answer that was held back has come.
    if (Status(promotion) == "buy") {
      // Asked only of a sold offer, since a fault may have stopped the purchase and left the offer
      // open.
      EXPECT_TRUE(StepUntil([&] { return !player.Sees("promotion"); }, 90s)) << "a sold promotion is still offered";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Journeys, PromotionFaults, EveryPurchaseStepAndFault(), PurchaseFaultName);

}  // namespace
}  // namespace Testing
