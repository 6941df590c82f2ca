// The player's mail, read, claimed and thrown away by taps on the clubhouse's inbox button.

#include "framework/config/localization/LocalizationManager.h"
#include "platform/widgets/RichText.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"
#include "social/inbox/IInboxService.h"
#include "support/journey/Journey.h"
#include "support/stage/Layout.h"
#include "ui/bag/IInventoryService.h"
#include "ui/currency/CurrencyType.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using CV::Framework::Inbox::IInboxServiceModel;
using CV::Framework::Inbox::InboxMailPtr;

// Prizes can be followed through three places: Held reads the server's account, Shown the game's
// inventory, and CoinsInTopBar the number the player sees. Mails are put in on the server's side
// and reach the game a little later, so tests poll MailTitled before they open the inbox.
struct Inbox : Journey {
  void SendMail(Server::Mail mail) {
    server->Change(UserId(), [&](auto& account) { server->Get<Server::Mailbox>().Send(account, std::move(mail)); });
  }

  // The first mail with exactly this headline wins, so a test should give its mails different
  // titles. Null means that it has not arrived, or is gone, which lets StepUntil wait on it.
  static InboxMailPtr MailTitled(const std::string& title) {
    for (const auto& [id, mail] : Get<IInboxServiceModel>().Mails()) {
      if (*mail->Headline == title) return mail;
    }
    return nullptr;
  }

  static std::int64_t Shown(CurrencyType currency) {
    return Get<Services::Inventory::IInventoryService>().GetCurrencyCount(currency);
  }
  /// The digits of the top bar's first counter, the coins.
  std::string CoinsInTopBar() const {
    // Only the digits are kept, so "1,250" becomes "1250" and can be compared with a plain number
    // in any language's grouping.
    std::string digits;
    for (const char c : player.TextOf("topBar/slot1/counter")) {
      if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
  }
  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }
  /// Two mails with a prize each, "Prize 1" and "Prize 2", and the inbox opened on them.
  void OpenTheInboxOnTwoPrizes() {
    // The place serves both as the number in the title and as the choice of the bundle, so the two
    // mails carry separate gifts.
    for (int place = 1; place <= 2; ++place) {
      SendMail({.Title = "Prize " + std::to_string(place),
                .Body = "For your win.",
                .Bundle = Server::Products::GiftBundle(place)});
    }
    // The second mail was sent last, so its arrival is the one to wait for.
    ASSERT_TRUE(StepUntil([&] { return MailTitled("Prize 2") != nullptr; }));
    player.Tap("clubhouseHud/inbox");
    player.WaitFor("inbox/mail_Prize 2");
  }

  /// Whether what lies above a dialog's button ends clear of it, by the room that the game's dialogs leave between
  /// their parts: a third of a button's height, to a pixel.
  testing::AssertionResult StandsClearAbove(std::string_view above, std::string_view button) const {
    const Rect upper = player.WaitFor(above)->ScreenRect();
    const Rect lower = player.WaitFor(button)->ScreenRect();
    // Y grows upwards, so the upper part ends at its Min.Y and the button begins at its Max().Y.
    // With a button 90 high, 30 are wanted and 29 still pass through the added pixel, while 28
    // fail. Parts that overlap give a negative room and fail too.
    const float room = upper.Min.Y - lower.Max().Y;
    if (room + 1 >= lower.Size.Y / 3) return testing::AssertionSuccess();
    return testing::AssertionFailure() << above << " ends " << room << " pixels above the top of " << button;
  }
};

TEST_F(Inbox, MailsAreListedNewestFirstClaimedIntoTheTopBarDeletedOnAskingAndRememberedAfterARestart) {
  ArriveAtTheMap();
  SendMail({.Title = "Welcome to the clubhouse",
            .Body = "Agnes left you a little something for the first room.",
            .Icon = "662",
            .Bundle = Server::Products::GiftBundle(1)});
  // More than a second lies between the two mails, so their times differ even when counted in
  // whole seconds, and the order checked below is certain.
  StepFor(1100ms);
  // The body looks like markup for an image. It must reach the player as plain letters, neither
  // drawn as a picture nor swallowed.
  SendMail({.Title = "Bingo night", .Body = "<img src=\"http://127.0.0.1:1/x.png\"> Friday at the pier."});
  ASSERT_TRUE(StepUntil([&] { return MailTitled("Bingo night") != nullptr; }));

  player.WaitFor("clubhouseHud/inbox/marker");
  player.Tap("clubhouseHud/inbox");
  player.WaitFor("inbox/mail_Bingo night");
  StepFor(1s);
  player.Screenshot("inbox");
  // Newest first, and a text from outside is shown as it was written.
  const Ref<Node> plain = player.Find("inbox/mail_Bingo night");
  const Ref<Node> reward = player.Find("inbox/mail_Welcome to the clubhouse");
  ASSERT_TRUE(plain && reward);
  // The higher Y is the higher row, so the later mail stands above the earlier one.
  EXPECT_GT(plain->ScreenPosition().Y, reward->ScreenPosition().Y);
  std::string shown;
  // The label holds rich text, in which the mail's own signs may be written differently. Parsing
  // it and joining the runs gives the text as the player reads it.
  for (const TextRun& run : ParseRichText(player.TextOf("inbox/mail_Bingo night/body"))) shown += run.Text;
  EXPECT_EQ(shown, "<img src=\"http://127.0.0.1:1/x.png\"> Friday at the pier.");
  EXPECT_TRUE(player.Sees("inbox/mail_Welcome to the clubhouse/rewards/rewardItem"));
  EXPECT_FALSE(player.Sees("inbox/mail_Welcome to the clubhouse/iconImage"));

  const std::int64_t coins = Shown(CurrencyType::Coins);
  player.Tap("inbox/mail_Welcome to the clubhouse/claim");
  player.WaitFor("inboxRewards");
  StepFor(1s);
  player.Screenshot("inbox-reward");
  player.Tap("inboxRewards/close", 10s);
  player.WaitUntilGone("inboxRewards");
  // The count must first rise, which shows that the gift was paid, and then match the server's,
  // which shows that it was paid in the right amount.
  EXPECT_TRUE(StepUntil([&] { return Shown(CurrencyType::Coins) > coins; }));
  EXPECT_EQ(Shown(CurrencyType::Coins), Held("Coins"));

  // Reading shows the delete button; deleting asks first.
  player.Tap("inbox/mail_Bingo night/read");
  player.Tap("inbox/mail_Bingo night/delete");
  player.WaitFor("dialog");
  player.Screenshot("inbox-delete");
  // The second button declines: the dialog goes and the mail stays. Only the first button, tapped
  // on the next asking, deletes it.
  player.Tap("dialog/second");
  player.WaitUntilGone("dialog");
  EXPECT_TRUE(player.Sees("inbox/mail_Bingo night"));
  player.Tap("inbox/mail_Bingo night/delete");
  player.Tap("dialog/first");
  player.WaitUntilGone("inbox/mail_Bingo night");
  // Opened so that there is a read mark to look for after the restart. The pause leaves time for
  // it to be kept before the game quits.
  player.Tap("inbox/mail_Welcome to the clubhouse/read");
  StepFor(500ms);

  Quit();
  ArriveAtTheMap();
  player.Tap("clubhouseHud/inbox");
  player.WaitFor("inbox/mail_Welcome to the clubhouse");
  StepFor(500ms);
  EXPECT_FALSE(player.Sees("inbox/mail_Bingo night"));
  // After the restart the mark can only come from what was stored. The delete button, which
  // reading brings out, must be back with it.
  EXPECT_TRUE(*MailTitled("Welcome to the clubhouse")->Read);
  EXPECT_TRUE(player.Sees("inbox/mail_Welcome to the clubhouse/delete"));
}

/// A letter's preview is its first lines at the size of every other's, cut with an ellipsis where the row ends;
/// reading shows it whole at that size.
TEST_F(Inbox, EveryPreviewReadsAtOneSizeAndReadingShowsTheLetterWhole) {
  ArriveAtTheMap();
  SendMail({.Title = "Short", .Body = "See you at the pier."});
  StepFor(1100ms);
  // Long enough to overflow its row, unlike the short letter, so the two would differ in size if
  // the text were shrunk to fit.
  SendMail({.Title = "Long",
            .Body = "The pier is decked out for Friday night: lanterns along the rail, a band by the boats, and a "
                    "table of pies that Agnes swears is the longest the town has seen. Bring your cards and a friend, "
                    "and come early for a seat by the water."});
  ASSERT_TRUE(StepUntil([&] { return MailTitled("Long") != nullptr; }));
  player.Tap("clubhouseHud/inbox");
  player.WaitFor("inbox/mail_Long");
  StepFor(1s);
  player.Screenshot("inbox-previews");

  const double size = ShownSizeOf(*player.Find("inbox/mail_Short/body"));
  // Two labels that show nothing would agree at size zero, so the yardstick itself is checked
  // first.
  ASSERT_GT(size, 0);
  EXPECT_NEAR(ShownSizeOf(*player.Find("inbox/mail_Long/body")), size, 0.5);
  // The height of the closed row, against which both the opened letter and the one folded up again
  // are measured.
  const float collapsed = player.Find("inbox/mail_Long/body")->Size().Y;
  // The long one is cut where the row ends, and says so.
  EXPECT_THAT(ShownTextOf(*player.Find("inbox/mail_Long/body")), testing::EndsWith("…"));
  EXPECT_EQ(ShownTextOf(*player.Find("inbox/mail_Short/body")), "See you at the pier.");

  player.Tap("inbox/mail_Long/read");
  StepFor(1s);
  player.Screenshot("inbox-letter-read");
  // The letter gains its room by growing taller. The size checked next must stay the same, so it
  // is not squeezed into the old height.
  EXPECT_GT(player.Find("inbox/mail_Long/body")->Size().Y, collapsed);
  EXPECT_NEAR(ShownSizeOf(*player.Find("inbox/mail_Long/body")), size, 0.5);
  player.Tap("inbox/mail_Long/hide");
  StepFor(1s);
  // Hiding has to bring back the row's former height to within half a pixel, and not merely make
  // it smaller.
  EXPECT_NEAR(player.Find("inbox/mail_Long/body")->Size().Y, collapsed, 0.5);
  EXPECT_NEAR(ShownSizeOf(*player.Find("inbox/mail_Long/body")), size, 0.5);
}

TEST_F(Inbox, TwoClaimsInARowEachPayIntoTheTopBar) {
  ArriveAtTheMap();
  OpenTheInboxOnTwoPrizes();
  StepFor(500ms);

  // The second claim comes before the answer to the first: each holds the bar on its own, and each lets it go.
  server.Faults().Delay(int{Nio::Protocol::S_MAILBOX_CLAIM_ATTACHMENT}, 2s);
  player.Tap("inbox/mail_Prize 1/claim");
  // Tapped well within the two seconds for which the first answer is held back, so both claims are
  // open at once.
  player.Tap("inbox/mail_Prize 2/claim");
  // Each claim opens an overview of its own, and the second can only be closed after the first.
  for (int overview = 0; overview < 2; ++overview) {
    player.WaitFor("inboxRewards", 10s);
    player.Tap("inboxRewards/close", 10s);
    StepFor(500ms);
  }
  player.WaitUntilGone("inboxRewards");
  player.Tap("inbox/close");
  player.WaitUntilGone("inbox/claimAll");
  // Reads the digits on the screen and not the inventory: a claim that did not let go of the bar
  // would leave the old number standing there. The counter needs time to run up, hence the
  // polling.
  EXPECT_TRUE(StepUntil([&] { return CoinsInTopBar() == std::to_string(Held("Coins")); }, 10s)) << CoinsInTopBar();
}

TEST_F(Inbox, ClaimAllAsksFirstAndPaysEveryReward) {
  ArriveAtTheMap();
  OpenTheInboxOnTwoPrizes();

  player.Tap("inbox/claimAll");
  player.WaitFor("claimAllDialog");
  StepFor(500ms);
  player.Screenshot("inbox-claimall");
  EXPECT_TRUE(StandsClearAbove("claimAllDialog/message", "claimAllDialog/claim"));
  // Leaving by the close button is the refusal: the prizes must stay unclaimed, as the flag
  // checked below shows.
  player.Tap("claimAllDialog/close");
  player.WaitUntilGone("claimAllDialog");
  StepFor(500ms);
  EXPECT_FALSE(*MailTitled("Prize 1")->RewardClaimed);

  // Noted after the refusal, so that any rise from here on comes from the confirmed claim.
  const std::int64_t coins = Shown(CurrencyType::Coins);
  player.Tap("inbox/claimAll");
  player.Tap("claimAllDialog/claim");
  player.WaitFor("inboxRewards", 10s);
  StepFor(1s);
  EXPECT_TRUE(StandsClearAbove("inboxRewards/rewards", "inboxRewards/close"));
  player.Tap("inboxRewards/close", 10s);
  player.WaitUntilGone("inboxRewards");
  EXPECT_TRUE(
      StepUntil([&] { return *MailTitled("Prize 1")->RewardClaimed && *MailTitled("Prize 2")->RewardClaimed; }));
  // Both conditions are needed in the same moment. Equality alone could already hold before the
  // payment, and a rise alone would be met with only part of the prizes counted.
  EXPECT_TRUE(
      StepUntil([&] { return Shown(CurrencyType::Coins) > coins && Shown(CurrencyType::Coins) == Held("Coins"); }));
}

TEST_F(Inbox, ANewPlayerIsWelcomedWithAGiftAndALetterThatRunsOutAndATownspersonWritesAtTheNextLevel) {
  ArriveAtTheMap();
  player.WaitFor("clubhouseHud/inbox/marker");
  player.Tap("clubhouseHud/inbox");
  // This test sends no mail itself: the letters come from the server because the player is new.
  player.WaitFor("inbox/mail_Welcome to Plumtide!");
  StepFor(1s);
  player.Screenshot("inbox-letters");
  EXPECT_TRUE(player.Sees("inbox/mail_Welcome to Plumtide!/rewards/rewardItem"));
  // A mail without a time limit leaves the field empty, where the letter below counts down.
  EXPECT_EQ(player.TextOf("inbox/mail_Welcome to Plumtide!/expires"), "");
  // The letter lasts two days, or 48 hours. Moments after it was sent a little less is left, such
  // as 47 hours and 59 minutes, which reads as one day and 23 hours. The minutes are left out, as
  // they depend on how fast the test runs.
  EXPECT_THAT(player.TextOf("inbox/mail_Two days of extra energy/expires"), testing::StartsWith("Expires in 1d 23h"));

  const std::int64_t diamonds = Shown(CurrencyType::Diamonds);
  player.Tap("inbox/mail_Welcome to Plumtide!/claim");
  player.WaitFor("inboxRewards");
  player.Tap("inboxRewards/close", 10s);
  player.WaitUntilGone("inboxRewards");
  // The exact gift is compared here, so a second payment of the same mail would be noticed as
  // well.
  EXPECT_TRUE(StepUntil([&] { return Shown(CurrencyType::Diamonds) == diamonds + 5; }));
  player.Tap("inbox/close");
  player.WaitUntilGone("inbox/claimAll");

  // A German game hears from Devade in German, with his portrait.
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  // The language has to be settled before the level is reached, because the letter is looked for
  // by its German title.
  StepFor(1s);
  // Experience alone, enough for the next level, which is what makes the townsperson write.
  server->Change(UserId(), [&](auto& account) { server->Get<Server::Wallet>().Give(account, {}, 100); });
  ASSERT_TRUE(StepUntil([&] { return MailTitled("Ein Brief von Devade") != nullptr; }));
  // The level-up window opens over the map and has to be dealt with before the inbox button can be
  // tapped.
  ClaimTheLevelUp();
  player.WaitFor("clubhouseHud/inbox/marker", 10s);
  StepFor(1s);
  player.Tap("clubhouseHud/inbox");
  player.WaitFor("inbox/mail_Ein Brief von Devade");
  StepFor(1s);
  player.Screenshot("inbox-letters-de");
  // The portrait takes the place of the ordinary icon, and as the letter brings no gift there is
  // nothing to claim.
  EXPECT_FALSE(player.Sees("inbox/mail_Ein Brief von Devade/iconImage"));
  EXPECT_FALSE(player.Sees("inbox/mail_Ein Brief von Devade/claim"));
  // The language belongs to the shared manager and not to this fixture, so it is put back by hand.
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("en");
}

}  // namespace
}  // namespace Testing
