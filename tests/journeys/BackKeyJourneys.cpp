// The back key (Escape on a keyboard), pressed by a player over what the hub opens.

#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

struct BackKey : Journey {};

TEST_F(BackKey, ClosesTheWindowInFrontOfTheHubAsItsCloseButtonDoes) {
  ArriveAtTheMap();
  struct Window {
    std::string_view button;
    std::string_view shown;
    /// What goes with the window: some views stay for the next opening.
    std::string_view gone;
  };
  for (const Window& window : {
           Window{"clubhouseHud/inventory", "inventoryPopUp", "inventoryPopUp"},
           Window{"clubhouseHud/friends", "friendList", "friendList"},
           Window{"clubhouseHud/inbox", "inbox/claimAll", "inbox/claimAll"},
           Window{"topBar/settings", "settingsPopUp", "settingsPopUp"},
           Window{"topBar/level", "profileScreen", "profileScreen"},
           Window{"clubhouseHud/catalog", "catalog/carousel", "catalog/carousel"},
           Window{"clubhouseHud/missions", "missionsPopUp", "missionsPopUp"},
       }) {
    SCOPED_TRACE(window.shown);
    player.Tap(window.button, 20s);
    player.WaitFor(window.shown);
    StepFor(1s);
    player.PressBack();
    EXPECT_TRUE(StepUntil([&] { return !player.Sees(window.gone); }, 3s));
    ASSERT_TRUE(StepUntil([&] { return player.Sees("clubhouseHud/play"); }, 3s));
    StepFor(500ms);
  }
  // With nothing in front, the hub has no use for it.
  player.PressBack();
  StepFor(1s);
  EXPECT_TRUE(player.CanTap("clubhouseHud/play"));
}

TEST_F(BackKey, AnswersTheStoresSheetBeforeTheShopBehindIt) {
  ArriveAtTheMap();
  player.WaitFor("clubhouseHud/play");
  TapTopBarAdd("slot2");
  ExpectError("OnPurchaseFailed");
  player.Tap("bundle_101/buy");
  player.WaitFor("store");
  StepFor(500ms);

  // The sheet is cancelled, as by its own button, and the shop stays to tell of it.
  player.PressBack();
  player.WaitFor("dialog");
  EXPECT_FALSE(player.Sees("store"));
  EXPECT_THAT(player.TextOf("dialog"), testing::HasSubstr("Purchase cancelled"));
  StepFor(1s);
  player.PressBack();
  player.WaitUntilGone("dialog");
  EXPECT_TRUE(player.Sees("shop/scroll"));

  // The next purchase goes through to its thank-you.
  player.Tap("bundle_101/buy");
  player.Tap("store/buy");
  player.WaitFor("shopRewards");
  StepFor(1s);
  player.PressBack();
  player.WaitUntilGone("shopRewards");
  StepFor(1s);
  EXPECT_TRUE(player.Sees("shop/scroll"));
  player.PressBack();
  player.WaitUntilGone("shop/scroll");
}

TEST_F(BackKey, TakesTheLevelUpsGiftAsItsOnlyButtonDoes) {
  Arrive();
  const int user = UserId();
  Quit();
  server->Change(user, [&](auto& account) { server->Get<Plumtide::Server::Wallet>().Give(account, {}, 450); });

  Arrive();
  player.WaitFor("levelUp", 10s);
  StepFor(1s);
  const int level = std::stoi(player.TextOf("levelUp/level"));
  EXPECT_FALSE(WasLogged("Close window PTDLevelUpPopUpController"));
  // At once, before the hub's next window comes.
  player.PressBack();
  StepFor(500ms);
  EXPECT_TRUE(WasLogged("Close window PTDLevelUpPopUpController"));
  EXPECT_FALSE(player.Sees("levelUp"));
  EXPECT_TRUE(StepUntil([&] { return server.AccountOf(user).LastClaimedLevel == level; }, 10s));
}

}  // namespace
}  // namespace Testing
