// The onboardings that come after the tutorial, each once and at its moment, by taps against the real server.

#include "app/states/IAppStateService.h"
#include "clubhouse/catalog/ui/CatalogPopUp.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using namespace Plumtide;
using Plumtide::Services::AppStates::Domain::AppState;

// Each test signs in, has its account rewritten on the server between two sessions, and then plays
// on as that player. What the tests compare is mostly read back from the server, so it proves that
// a step was saved and not just shown.
struct Onboarding : Journey {
  /// A player who has finished the tutorial, with a level, coins, and the onboardings that they have seen.
  void ArriveWith(int level, int experience, int coins, std::string seen, const Server::Amounts& more = {}) {
    Arrive();
    // The id is taken while the player is still signed in, because the account is changed between
    // Quit and the second Arrive.
    const int id = UserId();
    Quit();
    server->Change(id, [&](auto& account) {
      // These amounts go in before the coins, so a "Coins" entry in them would be overwritten by
      // the coins argument.
      for (const auto& [currency, amount] : more) account.Balances[currency] = amount;
      // Experience and level are set separately and nothing here checks that they agree, so a
      // caller has to pass a fitting pair, such as 700 with level 5.
      account.Experience = experience;
      account.LastClaimedLevel = level;
      account.Balances["Coins"] = coins;
      account.UserConfigs["OnboardingSaveData"] = seen;
      // The town's trade is paid as the tutorial's last reward.
      account.ClaimedTutorialSteps.erase("TownTrade");
    });
    Arrive();
  }

  std::string Seen() const {
    // This is the server's copy, so right after a step in the client it may still be the old text;
    // poll it where the save can lag.
    const auto& configs = server.AccountOf(UserId()).UserConfigs;
    const auto found = configs.find("OnboardingSaveData");
    return found == configs.end() ? "" : found->second;
  }

  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }

  /// Taps through one dialog, and closes the announcement of a new device if it is in the way.
  void ReadTheStory(const std::string& shot = {}) const {
    // A failed ASSERT leaves only this helper and not the test that called it, so the test's later
    // steps still run and may report failures of their own.
    ASSERT_TRUE(StepUntil(
        [&] {
          CloseTheAnnouncement(0s);
          return player.Sees("story");
        },
        20s));
    StepFor(1s);
    if (!shot.empty()) player.Screenshot(shot);
    // The number of pages is left open: a tap every 400ms until the dialog goes, and at most 20
    // taps, or about 8 seconds. If it is still there after that, the wait below decides.
    for (int tap = 0; tap < 20 && player.Sees("story"); ++tap) {
      player.Tap("story/background");
      StepFor(400ms);
    }
    player.WaitUntilGone("story");
  }

  /// Reads the dialogs that come, until the condition holds; the first one's picture is taken.
  void ReadStoriesUntil(const std::function<bool()>& done, const std::string& shot = {}) const {
    // Up to six dialogs are read. The condition is looked at before each one, so a dialog that is
    // showing when it already holds is left unread; after the sixth it must hold at once, with no
    // further wait.
    for (int story = 0; story < 6; ++story) {
      ASSERT_TRUE(StepUntil([&] { return player.Sees("story") || done(); }, 20s));
      if (done()) return;
      ReadTheStory(story == 0 ? shot : std::string());
    }
    ASSERT_TRUE(done());
  }

  // The digits are searched for anywhere in the saved text, which works while ids have a single
  // digit, like the 1 to 5 used here. With a 14 in the list, 4 would count as seen too.
  bool HasSeen(int id) const { return Seen().find(std::to_string(id)) != std::string::npos; }

  static std::shared_ptr<Services::Clubhouse::PtdSectionEntity> Section(int type) {
    return Get<Services::Clubhouse::IClubHouseService>().Model().FindSection(type);
  }
};

TEST_F(Onboarding, TheMarketOpensWithDevadeAndItsFirstTradeIsPaidAtTheStall) {
  // Ids 1 and 2 are seen and 3 is not, so the Market's onboarding is the one still due, and 1500
  // coins are enough to start it.
  ArriveWith(5, 700, 1500, R"({"OccuredOnboardingIds":[1,2]})");
  ReadTheStory("onboarding-town-welcome");
  EXPECT_FALSE(player.Sees("play")) << "the HUD holds back while Devade shows the way";

  ReadTheStory("onboarding-town-lock");
  player.WaitFor("handPointer", 5s);
  StepFor(500ms);
  CloseTheAnnouncement(0s);
  player.Screenshot("onboarding-town-hand-on-lock");
  player.Tap("lock_Market");
  player.WaitFor("sectionUnlockDialog");
  StepFor(800ms);
  EXPECT_FALSE(player.Sees("sectionUnlockDialog/close")) << "the dialog stays until the Market is built";
  player.Screenshot("onboarding-town-unlock");
  player.Tap("sectionUnlockDialog/build");
  ASSERT_TRUE(StepUntil([] { return *Section(Services::Clubhouse::SectionTypes::Market)->IsUnlocked(); }, 10s));

  // The Market's own story, and then Devade's and Gio's about the stall.
  for (int story = 0; story < 3 && !player.Sees("handPointer"); ++story) {
    // Either a dialog or the hand ends the wait, so the test doesn't depend on how many dialogs
    // come. At most three are read.
    ASSERT_TRUE(StepUntil([&] { return player.Sees("story") || player.Sees("handPointer"); }, 20s));
    if (player.Sees("story")) ReadTheStory("onboarding-town-stall");
  }
  StepFor(1s);
  EXPECT_EQ(Get<Scenes::Clubhouse::IWorldMapPresenter>().CloudsManager()->GetMask(0), 1) << "the Market's clouds lift";
  player.Screenshot("onboarding-town-hand-on-stall");
  // Both balances are read after the Market has been paid for and before the stall is opened, so
  // the differences below come from the trade alone.
  const std::int64_t coins = Held("Coins");
  const std::int64_t planks = Held("TimberPlanks");
  player.Tap("tradeSpot1/tradeNodeButton");
  player.WaitFor("townTrade");
  StepFor(1500ms);
  EXPECT_FALSE(player.Sees("townTrade/close"));
  player.Screenshot("onboarding-town-trade");
  player.Tap("townTrade/useTrade");
  // Only the coins are polled. The planks are checked straight after, so the server has to book
  // both sides of the trade together: 100 coins out, 3 planks in.
  ASSERT_TRUE(StepUntil([&] { return Held("Coins") == coins - 100; }));
  EXPECT_EQ(Held("TimberPlanks"), planks + 3);
  player.WaitUntilGone("townTrade", 10s);
  ReadTheStory("onboarding-town-traded");

  player.WaitFor("play");
  StepFor(1s);
  player.Screenshot("onboarding-town-done");
  // The text is compared whole, so the new id must be added once and at the end: [1,2] becomes
  // [1,2,3].
  EXPECT_EQ(Seen(), R"({"OccuredOnboardingIds":[1,2,3]})");

  // Once is enough: the next sign-in goes straight to the hub.
  Quit();
  Arrive();
  CloseTheAnnouncement(4s);
  // A story that must not come can't be waited for, so it gets five more seconds to show up before
  // the check.
  StepFor(5s);
  EXPECT_FALSE(player.Sees("story"));
  EXPECT_TRUE(player.Sees("play"));
}

TEST_F(Onboarding, APlayerWhoCannotPayForTheMarketKeepsTheHubAndGetsItLater) {
  // The same player as in the test before but with 300 coins instead of 1500, so only the price
  // keeps the onboarding back.
  ArriveWith(5, 700, 300, R"({"OccuredOnboardingIds":[1,2]})");
  CloseTheAnnouncement(4s);
  StepFor(6s);
  EXPECT_FALSE(player.Sees("story"));
  player.Screenshot("onboarding-town-unaffordable");
  player.Tap("play");
  WaitForState(AppState::Lobby, 40s);
  // Id 3 must not be saved here, or the onboarding could not come once the coins are there.
  EXPECT_EQ(Seen(), R"({"OccuredOnboardingIds":[1,2]})");

  const int id = UserId();
  Quit();
  // Only the coins change between the sessions, so the story that follows is due to them and to
  // nothing else.
  server->Change(id, [](auto& account) { account.Balances["Coins"] = 1500; });
  Arrive();
  ReadTheStory("onboarding-town-affordable");
}

TEST_F(Onboarding, ThePlazaAndThenMainStreetOpenOnceTheMarketsOnboardingIsDone) {
  // The balances are set once and have to pay for both districts, as nothing is added between the
  // two rounds of the loop.
  ArriveWith(12, 3850, 9000, R"({"OccuredOnboardingIds":[1,2,3]})", {{"GraniteSlab", 4}, {"MetalBar", 6}});
  for (const auto& [district, type, id] :
       {std::tuple{"Plaza", Services::Clubhouse::SectionTypes::Plaza, 4},
        std::tuple{"MainStreet", Services::Clubhouse::SectionTypes::MainStreet, 5}}) {
    SCOPED_TRACE(district);
    ReadStoriesUntil([&] { return player.Sees("handPointer"); }, fmt::format("onboarding-{}-welcome", district));
    StepFor(500ms);
    CloseTheAnnouncement(0s);
    player.Screenshot(fmt::format("onboarding-{}-hand-on-lock", district));
    player.Tap(fmt::format("lock_{}", district));
    player.WaitFor("sectionUnlockDialog");
    StepFor(800ms);
    CloseTheAnnouncement(0s);
    EXPECT_FALSE(player.Sees("sectionUnlockDialog/close"));
    player.Tap("sectionUnlockDialog/build");
    ASSERT_TRUE(StepUntil([type] { return *Section(type)->IsUnlocked(); }, 10s));
    // The round ends when the server has the id, not when the last dialog closes, so Plaza's 4 is
    // saved before the steps for MainStreet begin.
    ReadStoriesUntil([&, id] { return HasSeen(id); }, fmt::format("onboarding-{}-done", district));
  }
  player.WaitFor("play");
  EXPECT_EQ(Seen(), R"({"OccuredOnboardingIds":[1,2,3,4,5]})");
}

TEST_F(Onboarding, TheFirstBookWithCollectibleCostsOutlinesOneUntilItIsClosed) {
  ArriveWith(3, 250, 2000, R"({"OccuredOnboardingIds":[2,3,4,5]})");
  CloseTheAnnouncement(4s);
  StepFor(1s);
  player.Tap("clubhouseHud/catalog");
  player.WaitFor("catalog/carousel");
  StepFor(1s);
  // Which book has such costs isn't written down here, so up to twelve are opened in turn until
  // the story starts.
  for (int collection = 0; collection < 12 && !player.Sees("story"); ++collection) {
    player.Tap("catalog/open");
    // The break leaves the book open, since the glow is looked for inside it and the close tap
    // further down needs it.
    if (StepUntil([&] { return player.Sees("story"); }, 3s)) break;
    player.Tap("catalog/close");
    StepFor(1s);
    player.Tap("catalog/right");
    StepFor(500ms);
  }
  ReadTheStory("onboarding-collectibles-story");
  player.WaitFor("glow", 5s);
  StepFor(1s);
  player.Screenshot("onboarding-collectibles-glow");
  // Reading the story is not enough: id 1 is still missing while the glow shows, and is added only
  // after the book is closed.
  EXPECT_EQ(Seen(), R"({"OccuredOnboardingIds":[2,3,4,5]})");

  // The first tap closes the book.
  player.Tap("catalog/close");
  player.WaitUntilGone("glow", 5s);
  EXPECT_TRUE(StepUntil([&] { return Seen() == R"({"OccuredOnboardingIds":[2,3,4,5,1]})"; }, 5s)) << Seen();
}

TEST_F(Onboarding, AtLevelFourDevadeShowsHowAClubhouseRewardIsCollected) {
  ArriveWith(4, 450, 2000, R"({"OccuredOnboardingIds":[1,3,4,5]})");
  CloseTheAnnouncement(4s);
  // The wait may last six minutes, where other stories get 20 seconds, so this test can run far
  // longer than the rest.
  ASSERT_TRUE(StepUntil([&] { return player.Sees("story"); }, 6min, 500ms));
  ReadTheStory("onboarding-rewards-story");
  player.WaitFor("handPointer", 5s);
  StepFor(500ms);
  player.Screenshot("onboarding-rewards-hand");
  const std::int64_t coins = Held("Coins");
  player.Tap("rewardBubble/tapArea");
  // Any gain counts, because the size of the reward isn't fixed by this test.
  ASSERT_TRUE(StepUntil([&] { return Held("Coins") > coins; }, 8s));
  ReadTheStory("onboarding-rewards-done");
  EXPECT_EQ(Seen(), R"({"OccuredOnboardingIds":[1,3,4,5,2]})");
}

TEST_F(Onboarding, DevadesHintLeadsToTheCatalogWhileSomethingIsAffordableAndElseToARound) {
  // All five ids are seen, so no onboarding is left to come before the hint.
  ArriveWith(3, 250, 2000, R"({"OccuredOnboardingIds":[1,2,3,4,5]})");
  CloseTheAnnouncement(4s);
  player.WaitFor("earlyGameHintText", 10s);
  StepFor(1s);
  EXPECT_EQ(player.TextOf("earlyGameHintText"), "You can afford something new! Tap here and pick it in the catalog.");
  player.Screenshot("onboarding-hint-catalog");
  // While a sequence holds the world, as an onboarding does, the bubble stays and a tap on it does nothing.
  auto& world = Get<Scenes::Clubhouse::IWorldMapPresenter>();
  // Counting the log before and after the tap shows that no catalog was opened even briefly, which
  // a look at the screen could miss.
  const int catalogs = CountLogged("Open window CatalogPopUpPresenter");
  world.SetEventAvailable(false);
  player.Tap("earlyGameHint");
  StepFor(2s);
  EXPECT_EQ(CountLogged("Open window CatalogPopUpPresenter"), catalogs);
  EXPECT_TRUE(player.Sees("earlyGameHintText"));
  // This has to be set back before the second tap, which is the one that must open the catalog.
  world.SetEventAvailable(true);
  player.Tap("earlyGameHint");
  player.WaitFor("catalog/carousel");
  StepFor(2s);
  // It opens at the book of what is within reach: the close button puts the book away, and then the catalog.
  ASSERT_TRUE(Get<Scenes::Clubhouse::ClubhouseHudPresenter>().CatalogPresenter()->GetActiveBook());
  player.Tap("catalog/close");
  StepFor(1s);
  player.Tap("catalog/close");
  player.WaitUntilGone("catalog/carousel");

  const int id = UserId();
  Quit();
  server->Change(id, [](auto& account) {
    for (auto& [currency, amount] : account.Balances) {
      // With every other balance at zero nothing is affordable, and the same bubble has to change
      // its text and lead to a round. Energy keeps its amount.
      if (currency != "Energy") amount = 0;
    }
  });
  Arrive();
  CloseTheAnnouncement(4s);
  player.WaitFor("earlyGameHintText", 10s);
  StepFor(1s);
  EXPECT_EQ(player.TextOf("earlyGameHintText"), "Let's play a round! Tap here and win coins for the clubhouse.");
  player.Screenshot("onboarding-hint-play");
  player.Tap("earlyGameHint");
  WaitForState(AppState::Lobby, 40s);
}

// With nothing left within reach in the first book, the hint opens the book of what the player can afford.
TEST_F(Onboarding, DevadesHintOpensTheBookOfWhatCanBeAfforded) {
  // Planks for none of the first book's pieces, and the one cloth that the lounge's lamp asks for.
  ArriveWith(2, 150, 2000, R"({"OccuredOnboardingIds":[1,2,3,4,5]})", {{"TimberPlanks", 0}, {"BoltOfCloth", 1}});
  CloseTheAnnouncement(4s);
  player.WaitFor("earlyGameHintText", 10s);
  StepFor(1s);
  EXPECT_EQ(player.TextOf("earlyGameHintText"), "You can afford something new! Tap here and pick it in the catalog.");
  player.Tap("earlyGameHint");
  player.WaitFor("catalog/carousel");
  StepFor(2s);
  const auto catalog = Get<Scenes::Clubhouse::ClubhouseHudPresenter>().CatalogPresenter();
  ASSERT_TRUE(catalog);
  const auto book = catalog->GetActiveBook();
  ASSERT_TRUE(book);
  const auto shown = *book->Model->PageCollection;
  ASSERT_TRUE(shown);
  // The name key tells which book is open without depending on the text shown to the player.
  EXPECT_EQ(shown->CatalogCollectionEntity->CollectionCollectionData.NameKey, "catalog_collection_name_1003");
  EXPECT_TRUE(player.Sees("buy"));
  player.Screenshot("onboarding-hint-affordable-book");
}

}  // namespace
}  // namespace Testing
