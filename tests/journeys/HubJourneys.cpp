// The hub's HUD and its pop-ups, by taps in the real game against the local server.

#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/hud/SectionUnlockDialogPresenter.h"
#include "clubhouse/rewards/ISectionRewardService.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "framework/config/localization/LocalizationManager.h"
#include "game/announcement/GameAnnouncementService.h"
#include "platform/host/Stage.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Label.h"
#include "profile/player/IProfileService.h"
#include "server/core/Store.h"
#include "server/economy/Wallet.h"
#include "social/gifts/GiftConfigs.h"
#include "support/journey/Journey.h"
#include "support/journey/PlayedScenes.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Clubhouse;
using Scenes::Clubhouse::ClubhouseHudPresenter;
using Scenes::Clubhouse::IWorldMapPresenter;
using Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;

/// The game's loader, with an empty scene in place of those that are not built yet.
struct StandInScenes final : PlayedScenes {
  DESCRIBE_BASES(StandInScenes, PlayedScenes)
  StandInScenes() : PlayedScenes({"Splash", "Preloading", "Clubhouse"}) {}
};

// Hud() and Section() look their object up on every call and keep nothing, so a test that quits
// and arrives again is never left with one from the earlier run.
class Hub : public Journey {
 protected:
  // Handed to Arrive by the tests that only need to know which scene was asked for: the loader
  // notes it in Shown, where PlayLeadsToTheLobby reads it.
  static void BindStandIns(Container& project) { project.Bind<StandInScenes>(); }

  static ClubhouseHudPresenter& Hud() { return Get<ClubhouseHudPresenter>(); }
  static std::shared_ptr<PtdSectionEntity> Section(int type) {
    return Get<IClubHouseService>().Model().FindSection(type);
  }
  // The language stays changed after the call, so a test that goes on to compare English texts has
  // to switch back. The two frames let the labels take the new texts before a screenshot.
  static void Speak(std::string_view language) {
    CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage(language);
    StepFrames(2);
  }

  // The gift is booked on the server's account, and the game has to hear of it, hence the frames.
  // Give({}, 100) grants experience alone. Tests that depend on the outcome wait longer, or wait
  // for the level-up window.
  void Give(const Server::Amounts& amounts, std::int64_t experience = 0) {
    server->Change(UserId(), [&](auto& account) { server->Get<Server::Wallet>().Give(account, amounts, experience); });
    StepFrames(5);
  }

  /// Screenshots in both languages, and in the narrowest and the widest of the shapes that the game holds.
  void ShootEverywhere(std::string_view name) {
    player.Screenshot(fmt::format("{}-en", name));
    Speak("de");
    player.Screenshot(fmt::format("{}-de", name));
    // 960 by 720 is 4:3 and 1680 by 720 is 21:9, as the screenshots' names say. The height stays
    // the same, so only the room at the sides changes.
    Stage::Current().Resize(960, 720);
    StepFrames(3);
    player.Screenshot(fmt::format("{}-de-4x3", name));
    Speak("en");
    Stage::Current().Resize(1680, 720);
    StepFrames(3);
    player.Screenshot(fmt::format("{}-en-21x9", name));
    // Language and shape are both back where they began, so a test can go on tapping and measuring
    // after the screenshots.
    Stage::Current().Resize(1280, 720);
    StepFrames(3);
  }
};

TEST_F(Hub, PlayLeadsToTheLobby) {
  Arrive(BindStandIns);
  player.WaitFor("clubhouseHud/play");
  EXPECT_THAT(player.TextOf("slot1/amount"), testing::Not(testing::IsEmpty()));
  ShootEverywhere("hub");

  player.Tap("clubhouseHud/play");
  WaitForState(AppState::Lobby, 40s);
  // The state alone would not tell which scene was loaded, so the loader's own record is checked
  // as well.
  EXPECT_EQ(Get<StandInScenes>().Shown, "Lobby");
}

TEST_F(Hub, PlayThatIsRefusedCanBeTappedAgain) {
  Arrive(BindStandIns);
  // Both errors are announced before the tap that causes them, since they are logged while the
  // test waits further down.
  ExpectError("was not loaded");
  ExpectError("the server did not answer");
  // The request never reaches the server, so no answer comes and the game has to give up and
  // return by itself.
  server.Faults().Drop(Nio::PlumtideProtocol::C_ENTER_LOBBY);
  player.Tap("clubhouseHud/play");
  StepFrames(2);
  // While the request is under way the button takes no taps, so an impatient player cannot ask
  // twice.
  EXPECT_FALSE(Hud().HudView()->PlayButton()->IsInteractable());
  WaitForState(AppState::Clubhouse, 40s);
  // The state and the button are checked apart: being back in the clubhouse does not yet mean that
  // Play can be tapped.
  ASSERT_TRUE(StepUntil([] { return Hud().HudView()->PlayButton()->IsInteractable(); }, 10s));
}

// Where the lobby's modes never come, Play says that it did not work, the log says why once, and Play works again.
TEST_F(Hub, PlayWhoseModesNeverComeSaysSoAndCanBeTappedAgain) {
  Arrive(BindStandIns);
  // The announcement would otherwise come up a few seconds after arrival and lie over what the
  // test taps and reads.
  CloseTheAnnouncement();
  WithholdTheLobbysModes();
  player.Tap("clubhouseHud/play");
  ExpectToHearOnceThatTheLobbyDidNotCome("play-without-modes");

  ASSERT_TRUE(StepUntil([] { return Hud().HudView()->PlayButton()->IsInteractable(); }, 10s));
  // Reaching the lobby this time shows that the failed attempt left nothing behind that blocks the
  // next one.
  player.Tap("clubhouseHud/play");
  WaitForState(AppState::Lobby, 40s);
}

TEST_F(Hub, TheAnnouncementComesAFewSecondsAfterArrivalAndCloses) {
  Arrive();
  // This has to be asked straight after arrival. Together with the limit of five seconds below, it
  // pins the announcement to a short while after the hub appears.
  EXPECT_FALSE(player.Sees("gameAnnouncement"));
  player.WaitFor("gameAnnouncement", 5s);
  StepFor(500ms);
  // The toast of the clubhouse's progress comes with it, at the right below the top bar: the window's close button
  // stands clear of it, in every shape.
  ASSERT_TRUE(player.Sees("itemProgressToast"));
  for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {1680, 720}}) {
    Stage::Current().Resize(width, height);
    StepFrames(3);
    const Rect close = player.Find("gameAnnouncement/close")->ScreenRect();
    const Rect toast = player.Find("itemProgressToast")->ScreenRect();
    // Two rectangles are apart as soon as one lies wholly beyond the other on one axis, so one
    // true side is enough. A button that ends at X 940 beside a toast that starts at 950 passes by
    // its second comparison. The comparisons are strict, so edges that touch count as overlapping.
    EXPECT_TRUE(close.Min.X > toast.Max().X || close.Max().X < toast.Min.X || close.Min.Y > toast.Max().Y ||
                close.Max().Y < toast.Min.Y)
        << "at " << width << "x" << height;
  }
  // ShootEverywhere takes its first two screenshots in the shape it finds, so the usual one is
  // restored first.
  Stage::Current().Resize(1280, 720);
  StepFrames(3);
  ShootEverywhere("announcement");
  player.Tap("gameAnnouncement/close");
  player.WaitUntilGone("gameAnnouncement");
  EXPECT_TRUE(player.Sees("clubhouseHud/play"));
}

// What's new is shown on the first start of a device, and neither on the second nor on the third.
TEST_F(Hub, TheAnnouncementIsShownOnTheFirstStartOnly) {
  using Services::GameAnnouncement::GameAnnouncementService;
  for (const bool expected : {true, false, false}) {
    Arrive(BindStandIns);
    // CloseTheAnnouncement tells whether there was one to close, which is the answer wanted here.
    // Each round is a whole start and quit, and only what the device stores links one to the next.
    EXPECT_EQ(CloseTheAnnouncement(), expected);
    Quit();
  }
  EXPECT_EQ(Platform::Preferences::GetInt(GameAnnouncementService::AnnouncementCompleteKey), 2);
}

TEST_F(Hub, ARoomsPriceShowsWhatThePlayerLacksInRedAndWhatTheyHoldInGreen) {
  Arrive();
  ASSERT_TRUE(CloseTheAnnouncement(5s));
  // The experience lifts the player to the level that the Lounge asks for. Without it the lock
  // would answer with a tooltip and no dialog would open. The coins cover the part of the price
  // that has to show as held.
  Give({{"Coins", 1000}}, 100);
  ClaimTheLevelUp();
  server->Change(UserId(), [&](auto& account) {
    const std::int64_t planks = Server::Wallet::Balance(account, "TimberPlanks");
    // Leaves exactly one plank: of 5 held, 4 are taken. With one or none there is nothing to take,
    // and the "1/2" expected below relies on one being there.
    if (planks > 1) ASSERT_TRUE(server->Get<Server::Wallet>().Take(account, {{"TimberPlanks", planks - 1}}));
  });
  StepFor(2s);
  player.Tap("lock_Lounge");
  player.WaitFor("sectionUnlockDialog");
  StepFor(500ms);
  // A single cost that is not covered keeps the button shut, even though the other one is.
  EXPECT_FALSE(Hud().CurrentSectionDialog()->DialogView()->BuildButton()->IsInteractable());
  const auto colourOf = [&](std::string_view cost) {
    return player.Find(fmt::format("sectionUnlockDialog/{}/amount", cost))->GetComponent<Platform::Label>()->GetColor();
  };
  EXPECT_THAT(player.TextOf("sectionUnlockDialog/cost2/amount"), testing::EndsWith("1/2"));
  // A bright red, and a green, as the catalog writes its prices: not the dark brown of the ink.
  const Color lacking = colourOf("cost2");
  EXPECT_GT(lacking.R, 0.8F);
  // The larger of green and blue stands for both: if it is below the limit, so is the other.
  EXPECT_LT(std::max(lacking.G, lacking.B), 0.4F);
  const Color held = colourOf("cost1");
  EXPECT_GT(held.G, 0.6F);
  EXPECT_GT(held.G, std::max(held.R, held.B));
  player.Screenshot("unlock-dialog-lacking-en");
  Speak("de");
  player.Screenshot("unlock-dialog-lacking-de");
}

TEST_F(Hub, ARoomIsRefusedAboveTheLevelThenBuiltAndItsStoryTold) {
  Arrive();
  ASSERT_TRUE(CloseTheAnnouncement(5s));

  // Asks the map for the sofa's spot each time, since its colour is compared both before the room
  // is built and after.
  const auto lounge = [] { return Get<IWorldMapPresenter>().GetItemSpotViewForId(SectionTypes::Lounge, 101); };
  EXPECT_TRUE(player.Sees("section_Lounge/dust"));
  // Half of each colour channel: the furniture of a locked room is drawn darkened, and turns to
  // full white once the room is lit.
  EXPECT_EQ(lounge()->ItemColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  player.Tap("lock_Lounge");
  EXPECT_EQ(player.TextOf("tooltip"), "Reach level 2 to build this!");
  EXPECT_FALSE(player.Sees("sectionUnlockDialog"));
  StepFor(600ms);
  player.Screenshot("unlock-refused");

  // No currency, only the experience that brings level 2, the level named in the tooltip above.
  Give({}, 100);
  // A sofa bought for the room meanwhile waits to move in.
  const auto sofa = Get<IInventoryService>().GetItemIdByAssetName("Lounge/c_lounge_sofa_02");
  server->Change(UserId(),
                 [&](auto& account) { server->Get<Server::Wallet>().GiveItem(account, static_cast<int>(sofa)); });
  ClaimTheLevelUp();
  StepFor(2s);
  player.Tap("lock_Lounge");
  player.WaitFor("sectionUnlockDialog");
  StepFor(500ms);
  EXPECT_TRUE(Hud().CurrentSectionDialog()->DialogView()->BuildButton()->IsInteractable());
  const auto entries = player.Find("sectionUnlockDialog/items")
                           ->GetComponentsInChildren<Scenes::Clubhouse::SectionUnlockDialogItemView>();
  // The sofa given above is the only thing waiting for this room, so the dialog lists exactly one
  // entry.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->Model.first->AssetName, "Lounge/c_lounge_sofa_02");
  ShootEverywhere("unlock-dialog");

  // Measured while the lock is still closed, as the yardstick for the opening below: a lock 80
  // wide must be narrower than 40 by then.
  const float lockWidth = player.Find("lock_Lounge/lockFace")->ScreenRect().Size.X;
  player.Tap("sectionUnlockDialog/build");
  // The animation is timed from the moment the room counts as unlocked, not from the tap, so a
  // slow answer does not shift the screenshot.
  ASSERT_TRUE(StepUntil([] { return *Section(SectionTypes::Lounge)->IsUnlocked(); }, 10s));
  StepFor(400ms);
  EXPECT_LT(player.Find("lock_Lounge/lockFace")->ScreenRect().Size.X, lockWidth / 2) << "the lock opens as it goes";
  player.Screenshot("unlock-opening");
  player.WaitFor("story", 10s);
  StepFor(1s);
  player.Screenshot("unlock-story");
  // The number of pages is left open: taps go on while the story is seen. The limit of 40 keeps a
  // story that never ends from hanging the test, and the wait below then reports it.
  for (int tap = 0; tap < 40 && player.Sees("story"); ++tap) {
    player.Tap("story/background");
    StepFor(300ms);
  }
  player.WaitUntilGone("story");
  // The room is lit: its dust has gone, and its furniture shows its own colours.
  EXPECT_FALSE(player.Sees("section_Lounge/dust"));
  EXPECT_EQ(lounge()->ItemColor(), (Color{1, 1, 1, 1}));
  player.Screenshot("unlock-lit");
}

TEST_F(Hub, ALevelReachedBeforeTheHubIsCelebratedThereAndItsGiftClaimed) {
  Arrive();
  // Kept before quitting, because the account is changed while no game is running.
  const int user = UserId();
  Quit();
  // The experience arrives while the player is away, so the game has to notice the new level on
  // arrival instead of being told during play.
  server->Change(user, [&](auto& account) { server->Get<Server::Wallet>().Give(account, {}, 450); });

  Arrive();
  player.WaitFor("levelUp", 10s);
  StepFor(1s);
  // Read before the claim, since the window is gone when the number is needed for the comparison.
  const std::string level = player.TextOf("levelUp/level");
  EXPECT_GT(std::stoi(level), 1);
  player.Screenshot("level-up-on-arrival");
  player.Tap("levelUp/claim");
  player.WaitUntilGone("levelUp", 10s);
  // The window closing does not prove that the claim arrived, so the server's account is asked. It
  // must hold the very level that the window celebrated.
  ASSERT_TRUE(StepUntil([&] { return server.AccountOf(user).LastClaimedLevel == std::stoi(level); }, 10s));
}

TEST_F(Hub, ARoomAskedForElsewhereIsShownFirstAndThenOffered) {
  Arrive();
  ASSERT_TRUE(CloseTheAnnouncement(5s));
  // Sent directly, as another part of the game would ask for the room, without a tap on the map.
  Send(StartUnlockSectionSignal{.SectionEntity = Section(SectionTypes::Casino)});
  StepFor(1500ms);
  // The point 640, 360 is the middle of the 1280 by 720 stage. Within 20 pixels of it counts as
  // centred.
  EXPECT_LT(Distance(player.Find("lock_Casino")->ScreenPosition(), {640, 360}), 20) << "the camera went to the lock";
  EXPECT_EQ(player.TextOf("tooltip"), "Reach level 13 to build this!");
}

TEST_F(Hub, ASectionRewardFliesToTheTopBarAndTheCounterEndsOnTheBalance) {
  Arrive();
  // Bubbles show from level 4 on.
  Give({}, 450);
  // So much experience can bring several level-ups in a row, each with its own window over the
  // map. The loop ends when five seconds pass without one, and after five at the latest.
  for (int popUp = 0; popUp < 5 && StepUntil([&] { return player.Sees("levelUp"); }, 5s); ++popUp) {
    StepFor(1s);
    player.Tap("levelUp/claim");
    player.WaitUntilGone("levelUp", 10s);
  }
  const auto& bubbles = Get<ISectionRewardServiceModel>().SectionRewards();
  // Rewards ripen with time, so the wait is long and looks only twice a second.
  ASSERT_TRUE(StepUntil([&] { return !bubbles.IsEmpty(); }, 6min, 500ms));
  // Closes the announcement if it is up by now, without waiting for it. Either case is fine, so
  // the result is not used.
  CloseTheAnnouncement(0s);
  player.WaitFor("rewardBubble");
  StepFor(3s);
  auto& topBar = *Hud().TopBarPresenter();
  const auto balance = [&] { return Server::Wallet::Balance(server.AccountOf(UserId()), "Coins"); };
  // Balance and bubbles are both noted before the tap. The list is held by reference, so Count()
  // further down gives the number after the claim.
  const std::int64_t before = balance();
  const int waiting = bubbles.Count();

  player.Tap("rewardBubble/tapArea");
  StepFor(700ms);
  player.Screenshot("reward-flying");
  // Three things must be over: the claim itself, the bar's being led by hand, and the counter's
  // run. Compared any earlier, the bar could still show a number on its way.
  ASSERT_TRUE(StepUntil([&] { return !Hud().IsClaimPending() && !topBar.IsManual() && !topBar.IsAnimating(); }, 8s));
  EXPECT_EQ(balance(), before + 40);
  // Server, inventory and top bar each hold their own count of the coins, and all three must agree
  // in the end.
  EXPECT_EQ(Get<Services::Inventory::IInventoryService>().GetCurrencyCount(CurrencyType::Coins), balance());
  EXPECT_EQ(topBar.GetCurrencyCount(TopBarCurrencyType::Coins), balance());
  EXPECT_EQ(bubbles.Count(), waiting - 1);
}

TEST_F(Hub, AFriendsClubhouseIsVisitedAndLeftByItsHomeButton) {
  Arrive();
  const Server::Account* resident = server->Get<Server::Store>().FindByName("Maribel");
  ASSERT_NE(resident, nullptr);
  // Only the id is carried on, as both accounts are changed and the game is started anew before
  // the friend is looked for.
  const int residentId = resident->Id;
  server->Change(UserId(), [&](auto& account) { account.Buddies[residentId] = Server::BuddyState::Confirmed; });
  // Each account keeps its own list of friends, so the friendship is written on both sides. The
  // restart below lets the game load it on arrival.
  server->Change(residentId, [&](auto& account) { account.Buddies[UserId()] = Server::BuddyState::Confirmed; });
  Quit();
  Arrive();

  player.Tap("clubhouseHud/friends");
  player.WaitFor("friendList/friends/list/user_Maribel");
  StepFor(1s);
  player.Tap("friendList/friends/list/user_Maribel/visit");
  WaitForState(AppState::FriendClubhouse, 40s);
  player.WaitFor("friendClubhouseHud");
  // The cover has to be gone before texts are read and screenshots taken, or it would hide the
  // friend's clubhouse.
  player.WaitUntilGone("sceneCover");
  EXPECT_EQ(player.TextOf("friendClubhouseHud/title"), "Maribel's Clubhouse");
  // Nothing has been given yet, so the whole allowance is left. It is taken from the config, so a
  // changed limit does not break the test.
  EXPECT_EQ(player.TextOf("friendClubhouseHud/gifts"),
            fmt::format("{} gift(s) left to give!", Get<CV::Framework::Gifts::GiftsConfig>().MaxGiftsPerFriend));
  EXPECT_FALSE(player.Sees("clubhouseHud"));
  ShootEverywhere("friend-hud");

  player.Tap("friendClubhouseHud/back");
  WaitForState(AppState::Clubhouse, 40s);
  player.WaitFor("clubhouseHud/play");
}

}  // namespace
}  // namespace Testing
