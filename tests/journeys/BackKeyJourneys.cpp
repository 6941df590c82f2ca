// The back key (Escape on a keyboard), pressed by a player over what the hub opens.

#include "platform/device/Browser.h"
#include "server/core/Account.h"
#include "server/core/Secrets.h"
#include "server/core/Store.h"
#include "server/economy/Mailbox.h"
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

TEST_F(BackKey, StepsBackThroughTheHelpDeskOneScreenAtATime) {
  ArriveAtTheMap();
  player.Tap("topBar/settings");
  player.WaitFor("settingsPopUp");
  StepFor(500ms);
  player.Tap("settingsPopUp/help");
  player.WaitFor("helpPopUp/question");
  StepFor(500ms);

  // The live chat stands over the help window: the key closes the chat, and the windows behind it stay.
  player.Tap("helpPopUp/liveChat");
  player.WaitFor("helpDesk");
  player.Type("helpDesk/message", "Where are my cards?");
  StepFor(500ms);
  player.PressBack();
  EXPECT_TRUE(StepUntil([&] { return !player.Sees("helpDesk"); }, 3s));
  StepFor(500ms);
  EXPECT_TRUE(player.Sees("helpPopUp/liveChat"));

  // Without a mail program the help window shows where to write: the key puts that away before the window.
  Platform::Browser::Intercept({Lifetime::Forever(), [](const std::string&) {}}, false);
  player.Tap("helpPopUp/support");
  player.WaitFor("helpPopUp/mailUnavailable", 10s);
  StepFor(500ms);
  Platform::Browser::Intercept({});
  player.PressBack();
  StepFor(500ms);
  EXPECT_FALSE(player.Sees("helpPopUp/mailUnavailable"));
  EXPECT_TRUE(player.Sees("helpPopUp/support"));

  player.PressBack();
  player.WaitUntilGone("helpPopUp");
  StepFor(500ms);
  EXPECT_TRUE(player.Sees("settingsPopUp"));
  player.PressBack();
  player.WaitUntilGone("settingsPopUp");
}

TEST_F(BackKey, CallsOffTheSignInServicesQuestionBeforeTheWindowsBehindIt) {
  ArriveAtTheMap();
  const int account = UserId();
  player.Tap("topBar/level");
  player.WaitFor("profileScreen");
  StepFor(600ms);
  player.Tap("profileScreen/accountSettings");
  player.WaitFor("accountSettings/connectToFacebook");
  StepFor(800ms);
  player.Tap("accountSettings/connectToFacebook");
  player.WaitFor("consent");
  StepFor(500ms);

  // The question stands over every window: the key answers it as its cancel button, and the windows behind it stay.
  player.PressBack();
  EXPECT_TRUE(StepUntil([&] { return !player.Sees("consent"); }, 3s));
  StepFor(1s);
  EXPECT_TRUE(player.Sees("accountSettings/connectToFacebook"));
  EXPECT_TRUE(server.AccountOf(account).Secrets.Identities.empty());
}

// Where there is no close button: a question is answered as its Cancel, and nothing that it asked about happens; a
// friend's clubhouse is left by its home button's way; a catalog item's choice is taken back as by its cancel, before
// the book behind it closes.
TEST_F(BackKey, TakesTheWayBackWhereThereIsNoCloseButton) {
  Arrive();
  const int account = UserId();
  const int resident = server->Get<Plumtide::Server::Store>().FindByName("Maribel")->Id;
  server->Change(account, [&](auto& player) { player.Buddies[resident] = Plumtide::Server::BuddyState::Confirmed; });
  server->Change(resident, [&](auto& player) { player.Buddies[account] = Plumtide::Server::BuddyState::Confirmed; });
  Quit();
  ArriveAtTheMap();
  server->Change(account, [&](auto& player) {
    server->Get<Plumtide::Server::Mailbox>().Send(player, {.Title = "Bingo night", .Body = "Friday at the pier."});
  });
  StepFor(1s);
  struct Step {
    std::vector<std::string_view> taps;
    std::string_view shown;
    /// What the key leaves in view.
    std::string_view after;
    /// The screenshot of what it leaves, if any.
    std::string_view shot = "";
  };
  for (const Step& step : {
           Step{{"topBar/level", "profileScreen/accountSettings", "accountSettings/deleteAccount"},
                "dialog",
                "accountSettings/deleteAccount"},
           Step{{"clubhouseHud/inbox", "inbox/mail_Bingo night/read", "inbox/mail_Bingo night/delete"},
                "dialog",
                "inbox/mail_Bingo night"},
           Step{{"clubhouseHud/friends", "friendList/friends/list/user_Maribel/visit"},
                "friendClubhouseHud",
                "clubhouseHud/play"},
           Step{{"clubhouseHud/catalog", "catalog/open", "furnitureBook/page2/place1/buy"},
                "furnitureBook/page2/place1/confirm",
                "furnitureBook/page2/place1/buy",
                "back-key-catalog-choice"},
       }) {
    SCOPED_TRACE(step.taps.back());
    const std::size_t mails = server.AccountOf(account).Mails.size();
    const std::int64_t coins = Plumtide::Server::Wallet::Balance(server.AccountOf(account), "Coins");
    for (const std::string_view tap : step.taps) {
      player.Tap(tap, 20s);
      StepFor(1s);
    }
    player.WaitFor(step.shown, 40s);
    player.WaitUntilGone("sceneCover", 40s);
    StepFor(1s);
    player.PressBack();
    EXPECT_TRUE(StepUntil([&] { return !player.Sees(step.shown) && player.Sees(step.after); }, 40s));
    StepFor(1s);
    if (!step.shot.empty()) player.Screenshot(step.shot);
    EXPECT_EQ(server.AccountOf(account).Mails.size(), mails);
    EXPECT_EQ(Plumtide::Server::Wallet::Balance(server.AccountOf(account), "Coins"), coins);
    // Then each window behind it, one at a time.
    for (int window = 0; window < 3 && !player.CanTap("clubhouseHud/play"); ++window) {
      player.PressBack();
      StepFor(1s);
    }
    ASSERT_TRUE(player.CanTap("clubhouseHud/play"));
  }
  EXPECT_EQ(UserId(), account);
}

// A story has no close button: the key goes on as its continue button does, through to its end.
TEST_F(BackKey, ReadsATownspersonsStoryOnAsItsContinueButtonDoes) {
  ArriveAtTheMap();
  server->Change(UserId(), [&](auto& account) { server->Get<Plumtide::Server::Wallet>().Give(account, {}, 100); });
  ClaimTheLevelUp();
  StepFor(2s);
  player.Tap("lock_Lounge");
  player.WaitFor("sectionUnlockDialog");
  StepFor(500ms);
  player.Tap("sectionUnlockDialog/build");

  // The room's townsperson has a word about it. While the line is typed, the key finishes it, and the story stays.
  player.WaitFor("story", 10s);
  ASSERT_TRUE(StepUntil([&] { return player.Sees("story/continue"); }, 10s));
  ASSERT_EQ(player.TextOf("story/continue"), "Skip");
  player.PressBack();
  StepFor(300ms);
  EXPECT_TRUE(player.Sees("story"));
  EXPECT_EQ(player.TextOf("story/continue"), "Continue");
  player.Screenshot("back-key-story-line");

  // Then each press turns to the next line, and the last one closes the story.
  for (int press = 0; press < 20 && player.Sees("story"); ++press) {
    player.PressBack();
    StepFor(700ms);
  }
  EXPECT_TRUE(StepUntil([&] { return !player.Sees("story"); }, 5s));
  StepFor(1s);
  EXPECT_TRUE(player.CanTap("clubhouseHud/play"));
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
