// Every built screen, reached by taps, in each window shape and language that the game holds. A screenshot of each
// lands in build/screenshots/looks-<width>x<height>_<language>-<screen>.png to be looked at. Any error or QML warning
// that a screen logs on the way fails the journey. The journeys share the screens: a veteran's hub with the profile,
// the settings and the missions; the veteran's mail, friends and shop; the veteran's catalog, delivery and build mode,
// down to a round's results; a new player's tutorial, its first stages and its last; a player of level 5 whose town
// opens; a player of level 9 with friends to give gifts to and the help desk to ask; a guest's profile windows and
// registration; and an account deleted, down to the login's forms.
//
// On each screen that it shoots, a journey checks the shape of the texts that the player sees: each lies in its window
// and, where it takes the room of its text, in what holds it; no two lie over each other; none is squeezed or cut until
// it cannot be read. It checks too that each picture in the window is drawn as sharp as it is seen, as the game draws
// it once it has had the frames to paint it afresh, and that no button that can be tapped, nor anything of a bar, lies
// over or under what another window shows in play, nor a button over the cards that a pager slides under it.
//
// By default they play full HD in English and 4:3 in German; with PLUMTIDE_LOOKS=all the program has every shape in
// both languages, which scripts/looks plays.

#include <cstdlib>
#include <string_view>
#include <vector>

#include "framework/core/windows/IWindowManager.h"
#include "game/round/IGameService.h"
#include "platform/host/Screen.h"
#include "platform/widgets/InputField.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "profile/profilepopups/ProfilePopUps.h"
#include "server/core/Settings.h"
#include "server/core/Store.h"
#include "server/core/World.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Products.h"
#include "server/economy/Wallet.h"
#include "support/journey/TutorialStages.h"
#include "support/journey/TutorialTaps.h"
#include "support/stage/Layout.h"

namespace Testing {
namespace {

using namespace Plumtide;

struct Shape {
  int Width;
  int Height;
  std::string_view Language;
};

std::string NameOf(const Shape& shape) { return fmt::format("{}x{}_{}", shape.Width, shape.Height, shape.Language); }
void PrintTo(const Shape& shape, std::ostream* out) { *out << NameOf(shape); }

class Looks : public TutorialJourney, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    // On every screenshot, also those that the tutorial's steps take.
    player.checksTexts = true;
    // The profile opens the avatar's choice beside itself, and leaves its own buttons to be tapped.
    player.opensOverOthers = {"changeAvatar"};
    windowWidth = GetParam().Width;
    windowHeight = GetParam().Height;
    // The other devices' folders were made after it.
    data.Use();
  }

  /// As the player chooses it in the settings, which keep it for the next start on the device.
  static void Speak(std::string_view language) {
    Get<CV::Framework::Settings::ISettingsService>().SetLanguageCode(std::string(language));
    StepFrames(2);
  }

  /// A player of level 9 and of two days, with what the shop, the catalog and the missions need, in a window of the
  /// shape and speaking the language.
  void ArriveAsAVeteran() {
    Arrive();
    Speak(GetParam().Language);
    server->Change(UserId(), [&](auto& account) {
      server->Get<Server::Wallet>().Give(account, {{"Diamonds", 100}, {"Coins", 5000}}, 2200);
      account.LastClaimedLevel = 9;
      account.CreatedAt -= 2 * 24 * 3600;
      server->Get<Server::Mailbox>().Send(account, {.Title = "Bingo night",
                                                    .Body = "Come to the clubhouse on Friday for a round with us all.",
                                                    .Bundle = Server::Products::GiftBundle(1)});
    });
    StepFrames(5);
    Quit();
    Arrive();
    player.WaitFor("world");
    StepFor(1s);
  }

  std::string ShotOf(std::string_view screen) const { return fmt::format("looks-{}-{}", NameOf(GetParam()), screen); }
  void Shoot(std::string_view screen) const {
    player.Screenshot(ShotOf(screen));
    EXPECT_THAT(PicturesNotSharp(), testing::IsEmpty()) << ShotOf(screen);
  }

  /// Opens with a tap, waits for the window and its entrance, and shoots it, if named.
  void Open(std::string_view button, std::string_view window, std::string_view screen) const {
    player.Tap(button, 20s);
    player.WaitFor(window);
    StepFor(1s);
    if (!screen.empty()) Shoot(screen);
  }

  /// What the hub brings of itself at the start: an offer, the game's news. Each is shot and closed, the offers as
  /// `offers` followed by their number. Unshot, with no name, when another journey of the shape has shot them.
  void CloseWhatTheHubOpens(std::string_view offers = "promotion") const {
    for (int shown = 0; shown < 4; ++shown) {
      if (!StepUntil([&] { return player.Sees("promotion") || player.Sees("gameAnnouncement"); }, 6s)) return;
      StepFor(1s);
      if (offers.empty()) {
        player.Tap(player.Sees("promotion") ? "promotion/close" : "gameAnnouncement/close");
        StepFor(1s);
      } else if (player.Sees("promotion")) {
        Shoot(fmt::format("{}{}", offers, ++_promotions));
        player.Tap("promotion/close");
        player.WaitUntilGone("promotion");
      } else {
        player.WaitUntilGone("itemProgressToast", 10s);
        Shoot("announcement");
        player.Tap("gameAnnouncement/close");
        player.WaitUntilGone("gameAnnouncement");
      }
    }
  }

  void Close(std::string_view button, std::string_view window) const {
    player.Tap(button);
    player.WaitUntilGone(window);
    StepFor(500ms);
  }

  /// Taps through one of Devade's dialogs, shot if named, past the announcement that may come over it.
  void ReadTheOnboardingsStory(std::string_view screen) const {
    ASSERT_TRUE(StepUntil(
        [&] {
          CloseTheAnnouncement(0s);
          return player.Sees("story");
        },
        20s));
    StepFor(1s);
    if (!screen.empty()) Shoot(screen);
    for (int tap = 0; tap < 20 && player.Sees("story"); ++tap) {
      player.Tap("story/background");
      StepFor(400ms);
    }
    player.WaitUntilGone("story");
  }

  /// Three of the town's residents, who give a gift back at once, become the player's friends.
  void BefriendTheResidents(int id) {
    for (const std::string_view resident : {"Maribel", "Orwin", "Ilvara"}) {
      const int friendId = server->Get<Server::Store>().FindByName(resident)->Id;
      server->Change(id, [&](auto& account) { account.Buddies[friendId] = Server::BuddyState::Confirmed; });
      server->Change(friendId, [&](auto& account) { account.Buddies[id] = Server::BuddyState::Confirmed; });
    }
  }

  /// Other devices, for other new players.
  DataFolder newcomer;
  DataFolder lastComer;

 private:
  mutable int _promotions = 0;
};

TEST_P(Looks, TheHubAndItsFirstWindowsHoldTheirShapeAndLanguage) {
  ArriveAsAVeteran();
  CloseWhatTheHubOpens();
  player.WaitFor("clubhouseHud/play");
  Shoot("hub");

  // The town lies beyond the road, to the right of the clubhouse.
  const Vector2 middle = Screen::Size() / 2;
  for (int drag = 0; drag < 2; ++drag) {
    player.Drag(middle, middle - Vector2{600, 250}, 400ms);
    StepFor(1500ms);
  }
  Shoot("town");
  for (int drag = 0; drag < 2; ++drag) {
    player.Drag(middle, middle + Vector2{600, 250}, 400ms);
    StepFor(1500ms);
  }

  Open("topBar/level", "profileScreen", "profile");
  // The statistics' labels read alike, whatever their language makes of their lengths.
  const double statisticsSize = ShownSizeOf(*player.Find("profileScreen/bingosWonLabel"));
  for (const std::string_view label : {"itemsOwnedLabel", "bingosCalledLabel", "estimatedWorthLabel"}) {
    EXPECT_NEAR(ShownSizeOf(*player.Find(fmt::format("profileScreen/{}", label))), statisticsSize, 0.5) << label;
  }
  // The longest name that may be chosen, of the widest letter.
  const std::string longest(20, 'W');
  player.Tap("profileScreen/rename");
  player.WaitFor("editField");
  StepFor(400ms);
  player.Find("editField/input")->GetComponent<InputField>()->SetText("");
  player.Type("editField/input", longest);
  player.Tap("editField/send");
  player.WaitFor("dialog");
  StepFor(400ms);
  player.Tap("dialog/first");
  EXPECT_TRUE(StepUntil([&] { return Account().Name == longest && !player.Sees("dialog"); }, 10s));
  StepFor(1s);
  Shoot("profile-long-name");
  Close("profileScreen/close", "profileScreen");

  Open("topBar/settings", "settingsPopUp", "settings");
  Open("settingsPopUp/language", "languagePopUp", "language");
  Close("languagePopUp/close", "languagePopUp");
  Open("settingsPopUp/help", "helpPopUp/question", "help");
  player.Tap("helpPopUp/question/fold");
  StepFor(500ms);
  Shoot("help-answer");
  Close("helpPopUp/close", "helpPopUp");
  Close("settingsPopUp/close", "settingsPopUp");

  Open("clubhouseHud/missions", "missionsPopUp/missionList", "missions");
  Close("missionsPopUp/close", "missionsPopUp");
}

TEST_P(Looks, TheMailTheFriendsAndTheShopHoldTheirShapeAndLanguage) {
  ArriveAsAVeteran();
  CloseWhatTheHubOpens("");
  player.WaitFor("clubhouseHud/play");

  Open("clubhouseHud/inbox", "inbox", "inbox");
  player.Tap("inbox/mail_Bingo night/claim");
  player.WaitFor("inboxRewards");
  StepFor(2s);
  Shoot("inbox-rewards");
  player.Tap("inboxRewards/close", 10s);
  player.WaitUntilGone("inboxRewards", 10s);
  StepFor(1s);
  Close("inbox/close", "inbox/claimAll");

  // No friends yet: the first tab says where to find some.
  Open("clubhouseHud/friends", "friendList", "friends");
  for (const std::string_view tab : {"townsfolk", "requests", "invites"}) {
    player.Tap(fmt::format("friendList/{}Tab", tab));
    StepFor(1s);
    Shoot(fmt::format("friends-{}", tab));
  }
  Close("friendList/close", "friendList");

  TapTopBarAdd("slot2");
  player.WaitFor("shop/bundle_201");
  // The shop brings an offer of its own.
  CloseWhatTheHubOpens("shop-promotion");
  Shoot("shop");
  // The crates of furniture, at the end of the shop's row.
  player.Tap("shop/tab4");
  StepFor(1500ms);
  Shoot("shop-crates");
  player.Tap("shop/close");
  // Closing the shop may bring its parting offer.
  CloseWhatTheHubOpens("shop-promotion");
  player.WaitUntilGone("shop");
}

TEST_P(Looks, TheCatalogAndTheRoundHoldTheirShapeAndLanguage) {
  ArriveAsAVeteran();
  CloseWhatTheHubOpens("");
  Open("clubhouseHud/catalog", "catalog/carousel", "catalog");
  player.Tap("catalog/open");
  StepFor(1500ms);
  Shoot("catalog-book");
  player.Tap("furnitureBook/page2/place1/buy");
  StepFor(500ms);
  Shoot("catalog-item");
  player.Tap("furnitureBook/page2/place1/confirm");
  StepFor(2s);
  player.Tap("furnitureBook/delivery");
  player.WaitUntilGone("catalog/carousel");
  player.WaitFor("deliveryTruckBody", 10s);
  StepFor(2s);
  Shoot("delivery");
  player.WaitFor("unboxing/unboxedItem", 20s);
  StepFor(2s);
  Shoot("unboxing");
  player.Tap("swapMenu/swapMenuShowItems", 30s);
  player.WaitFor("swapMenu/swapMenuConfirm", 10s);
  StepFor(1500ms);
  Shoot("swap-menu");
  // Done takes each item; the menu closes after the last.
  for (int item = 0; item < 10 && player.Sees("swapMenu"); ++item) {
    if (player.Sees("swapMenu/swapMenuConfirm")) player.Tap("swapMenu/swapMenuConfirm");
    StepFor(1500ms);
  }
  player.WaitUntilGone("swapMenu", 20s);
  StepFor(2s);

  Open("clubhouseHud/play", "lobby", "lobby");
  WaitForState(AppState::Lobby, 40s);
  StepFor(3s);
  Shoot("lobby");
  // The packs beyond, of which one waits for a higher level, and back.
  const Rect carousel = player.Find("lobby/carousel")->ScreenRect();
  for (const float way : {1.0f, -1.0f}) {
    player.Drag(carousel.Center() + Vector2{carousel.Size.X * 0.15f * way, 0},
                carousel.Center() - Vector2{carousel.Size.X * 0.1f * way, 0});
    StepFor(1s);
    if (way > 0) Shoot("lobby-packs");
  }
  // The last packs wait for level 10, one above the veteran's: a tap on each pack beside the middle turns to it, up to
  // a locked one and back.
  const auto middlePack = [&] {
    int middle = 0;
    for (int pack = 1; pack < 9; ++pack) {
      const auto distance = [&](int which) {
        return std::abs(player.Find(fmt::format("lobby/pack{}", which))->ScreenRect().Center().X - carousel.Center().X);
      };
      if (distance(pack) < distance(middle)) middle = pack;
    }
    return middle;
  };
  const int chosen = middlePack();
  const auto turnTo = [&](int pack) {
    for (int tap = 0; tap < 9 && middlePack() != pack; ++tap) {
      player.Tap(fmt::format("lobby/pack{}", middlePack() + (pack > middlePack() ? 1 : -1)));
      StepFor(1s);
    }
    ASSERT_EQ(middlePack(), pack);
  };
  turnTo(7);
  Shoot("lobby-locked-pack");
  turnTo(chosen);
  player.Tap("lobby/buy");
  StepFor(2s);
  Shoot("lobby-cards");
  player.Tap("lobby/play");
  WaitForState(AppState::Game, 60s);
  player.WaitUntilGone("roundOverlay", 20s);
  StepFor(10s);
  Shoot("round");
  // Each called number is daubed, up to the first collectible, which its bag shows; no bingo is called, so the others
  // call theirs, and the round ends.
  Services::Game::IGameServiceModel& round = Get<Services::Game::IGameService>().Model();
  const auto daubTheCalled = [&] {
    for (int card = 0; card < round.CountCards(); ++card) {
      const auto& cells = round.GetCard(card)->Cells;
      for (int cell = 0; cell < std::ssize(cells); ++cell) {
        if (*cells[cell]->DaubState == Scenes::Game::Domain::DaubState::Undaubed &&
            round.DrawnBalls().Contains(*cells[cell]->Number)) {
          player.Tap(fmt::format("gameScreen/cardSlot{}/card/cell{}", card, cell));
          StepFor(250ms);
        }
      }
    }
    return player.Sees("rewardBags/bag0/total");
  };
  ASSERT_TRUE(StepUntil(daubTheCalled, 200s, 500ms));
  StepFor(2s);
  Shoot("round-bags");
  for (const std::string_view bag : {"bag0", "bag2", "bag6", "bag5", "bag210"}) {
    const std::string total = fmt::format("rewardBags/{}/total", bag);
    if (player.Sees(total)) EXPECT_TRUE(LiesOnPlainGround(*player.Find(total))) << total;
  }
  WaitForState(AppState::ResultScreen, 400s);
  player.WaitFor("resultsScreen", 30s);
  StepFor(3s);
  Shoot("results");
  StepFor(6s);
  Shoot("results-end");
}

TEST_P(Looks, TheTutorialHoldsItsShapeAndLanguage) {
  server->Get<Server::Settings>().SkipTutorial = false;
  Launch();
  player.WaitFor("introFilm", 40s);
  Speak(GetParam().Language);
  player.WaitUntilGone("sceneCover");
  StepFor(3s);
  Shoot("intro-title");
  StepFor(7s);
  Shoot("intro-clubhouse");
  StepFor(6s);
  Shoot("intro-devade");
  SkipTheFilm(player, [&] { return Account().ClaimedTutorialSteps.contains("IntroScene"); });
  // Devade's three stories of the dark clubhouse, and the first round, which he leads.
  ReadStory(player, ShotOf("establishing-story"));
  ReadStory(player);
  ReadStory(player);
  player.WaitFor("story", 40s);
  StepFor(3s);
  Shoot("round-story");
  Quit();

  // A newcomer after the first rounds: the hand on the bingo hall's lock, and its dialog.
  newcomer.Use();
  StartAt("SectionUnlocking");
  player.WaitFor("story", 40s);
  Speak(GetParam().Language);
  ReadStory(player, ShotOf("unlock-story"));
  player.WaitFor("handPointer", 10s);
  StepFor(1s);
  Shoot("unlock-hand");
  // Devade's hint of the catalog keeps to itself while the tutorial hides the catalog, past its few seconds' wait.
  StepFor(3s);
  EXPECT_FALSE(player.Sees("earlyGameHint"));
  player.Tap("lock_BingoHall");
  player.WaitFor("sectionUnlockDialog");
  StepFor(800ms);
  Shoot("unlock-dialog");
  Quit();

  // Another, at the end of the tutorial: the welcome letter and the name it is signed with.
  lastComer.Use();
  StartAt("NameSelection");
  player.WaitFor("story", 40s);
  Speak(GetParam().Language);
  ListenToTheStory(ShotOf("name-story"));
  player.WaitFor("welcomeLetter");
  StepFor(2500ms);
  Shoot("name-letter");
  player.Tap("welcomeLetter/sign");
  player.WaitFor("nameDialog/name")->GetComponent<InputField>()->SetText("");
  player.Type("nameDialog/name", "Wrenna");
  StepFor(300ms);
  Shoot("name-dialog");
  player.Tap("nameDialog/accept");
  player.WaitFor("dialog/first");
  StepFor(500ms);
  Shoot("name-confirm");
  player.Tap("dialog/first");
  EXPECT_TRUE(StepUntil([&] { return player.TextOf("welcomeLetter/signature") == "~Wrenna &"; }, 10s));
  StepFor(500ms);
  Shoot("name-signed");
  player.WaitUntilGone("welcomeLetter", 10s);
  ExpectClaimed("NameSelection");
  // Before the last comer's folder goes.
  Quit();
}

TEST_P(Looks, TheTownHoldsItsShapeAndLanguage) {
  // A player of level 5 who may open the town, with coins for the market, and three of its residents as friends.
  Arrive();
  Speak(GetParam().Language);
  const int id = UserId();
  Quit();
  BefriendTheResidents(id);
  server->Change(id, [](auto& account) {
    account.Experience = 700;
    account.LastClaimedLevel = 5;
    account.Balances["Coins"] = 1500;
    account.UserConfigs["OnboardingSaveData"] = R"({"OccuredOnboardingIds":[1,2]})";
    account.ClaimedTutorialSteps.erase("TownTrade");
  });
  Arrive();

  // Devade opens the town: the lock of the market, its dialog, the stall and its trade.
  ReadTheOnboardingsStory("town-welcome");
  ReadTheOnboardingsStory("town-lock");
  player.WaitFor("handPointer", 5s);
  StepFor(500ms);
  CloseTheAnnouncement(0s);
  Shoot("town-hand-on-lock");
  player.Tap("lock_Market");
  player.WaitFor("sectionUnlockDialog");
  StepFor(800ms);
  Shoot("town-unlock");
  player.Tap("sectionUnlockDialog/build");
  for (int story = 0; story < 3 && !player.Sees("handPointer"); ++story) {
    ASSERT_TRUE(StepUntil([&] { return player.Sees("story") || player.Sees("handPointer"); }, 20s));
    if (player.Sees("story")) ReadTheOnboardingsStory(story == 0 ? "town-market-story" : "");
  }
  StepFor(1s);
  Shoot("town-hand-on-stall");
  player.Tap("tradeSpot1/tradeNodeButton");
  player.WaitFor("townTrade");
  StepFor(1500ms);
  Shoot("town-trade");
  player.Tap("townTrade/useTrade");
  player.WaitUntilGone("townTrade", 10s);
  ReadTheOnboardingsStory("town-traded");
  player.WaitFor("clubhouseHud/play");
  StepFor(1s);
  CloseTheAnnouncement(0s);
  Shoot("town-traded-hub");

  // Some levels later, the market's game mode may be played, and its stalls sell at half price.
  Quit();
  server->Get<Server::World>().Town.CostMultipliers = {0.5};
  server->Change(id, [](auto& account) {
    account.Experience = 2200;
    account.LastClaimedLevel = 8;
    account.Balances["Coins"] = 3000;
  });
  Arrive();
  // The ninth level is claimed on arrival.
  bool levelledUp = false;
  EXPECT_TRUE(StepUntil(
      [&] {
        CloseTheAnnouncement(0s);
        if (!levelledUp && player.Sees("levelUp/claim")) {
          StepFor(1s);
          Shoot("level-up");
          player.Tap("levelUp/claim");
          player.WaitUntilGone("levelUp", 10s);
          levelledUp = true;
        }
        return levelledUp && !player.Sees("gameAnnouncement");
      },
      20s));
  CloseTheAnnouncement(4s);
  LookAt("gameSpot1/gameModeNodeButton");
  StepFor(1s);
  Shoot("town-market");
  Open("gameSpot1/gameModeNodeButton", "townGameMode", "town-game-mode");
  StepFor(4s);
  Shoot("town-game-mode-rules");
  Close("townGameMode/close", "townGameMode");
  // Each offer wears its tag, the chosen one raised above the others.
  LookAt("tradeSpot1/tradeNodeButton");
  StepFor(1s);
  Open("tradeSpot1/tradeNodeButton", "townTrade", "town-trade-sale");
  Close("townTrade/close", "townTrade");

  // The compass's areas.
  player.Tap("clubhouseHud/compass/compassButton");
  StepFor(1s);
  Shoot("compass");
  player.Tap("clubhouseHud/compass/compassButton");
  StepFor(1s);

  Open("clubhouseHud/inventory", "inventoryPopUp", "inventory");
  Close("inventoryPopUp/close", "inventoryPopUp");
}

TEST_P(Looks, TheHelpDeskAndTheFriendsHoldTheirShapeAndLanguage) {
  // A player of level 9 with three of the town's residents as friends.
  Arrive();
  Speak(GetParam().Language);
  const int id = UserId();
  Quit();
  BefriendTheResidents(id);
  // And a friend of the longest name that may be chosen, of the widest letter.
  auto& store = server->Get<Server::Store>();
  store.Transact([&] {
    Server::Account& longest = store.Create();
    longest.Name = std::string(20, 'W');
    longest.IsGuest = false;
    longest.Buddies[id] = Server::BuddyState::Confirmed;
    store.Edit(id).Buddies[longest.Id] = Server::BuddyState::Confirmed;
  });
  server->Change(id, [&](auto& account) {
    server->Get<Server::Wallet>().Give(account, {{"Coins", 1500}}, 2200);
    account.LastClaimedLevel = 9;
  });
  Arrive();
  CloseWhatTheHubOpens("");
  player.WaitFor("clubhouseHud/play");

  // Help and support: the live chat of the help pop-up, which answers.
  Open("topBar/settings", "settingsPopUp", "support-settings");
  Open("settingsPopUp/help", "helpPopUp/question", "support-help");
  Open("helpPopUp/liveChat", "helpDesk", "support-chat");
  player.Type("helpDesk/message", GetParam().Language == "de" ? "Wo ist der Markt?" : "Where is the market?");
  player.Tap("helpDesk/send");
  StepFor(3s);
  Shoot("support-answer");
  Close("helpDesk/close", "helpDesk");
  Close("helpPopUp/close", "helpPopUp");
  Close("settingsPopUp/close", "settingsPopUp");

  // Friends, and the gifts that go between them.
  Open("clubhouseHud/friends", "friendList/friends/list/user_Maribel", "friends-list");
  // The friend of the longest name, found by the filter.
  const std::string longest(20, 'W');
  player.Type("friendList/friends/filter", "WWW");
  player.PressEnter();
  player.WaitUntilGone("friendList/friends/list/user_Maribel");
  player.WaitFor(fmt::format("friendList/friends/list/user_{}", longest));
  StepFor(1s);
  Shoot("friends-long-name");
  player.Tap("friendList/friends/clearFilter");
  player.WaitFor("friendList/friends/list/user_Maribel");
  StepFor(500ms);
  player.Tap("friendList/friends/sendAll");
  player.WaitFor("giftsSentToast");
  StepFor(500ms);
  Shoot("friends-gifts-sent");
  player.Tap("friendList/friends/sendAndOpenAll", 10s);
  player.WaitFor("giftRewards");
  StepFor(3s);
  Shoot("friends-gifts-opened");
  player.Tap("giftRewards/close");
  StepFor(1s);

  // A visit to a friend's clubhouse.
  player.Tap("friendList/friends/list/user_Maribel/visit");
  WaitForState(AppState::FriendClubhouse, 40s);
  player.WaitFor("friendClubhouseHud");
  player.WaitUntilGone("sceneCover");
  StepFor(2s);
  Shoot("friend-clubhouse");
  player.Tap("friendClubhouseHud/back");
  WaitForState(AppState::Clubhouse, 40s);
  player.WaitFor("clubhouseHud/play");
  StepFor(1s);

  // A party: the friends who may be asked to the lobby.
  Open("clubhouseHud/play", "lobby", "lobby-friends");
  WaitForState(AppState::Lobby, 40s);
  StepFor(3s);
  Open("lobby/invite", "inviteFriends", "lobby-invite");
}

TEST_P(Looks, TheTutorialsLastStagesHoldTheirShapeAndLanguage) {
  shots = ShotOf("tutorial");
  // A newcomer at the card selection, which the lobby teaches; the stage ends as the round's countdown runs.
  StartAt("CardSelection");
  player.WaitFor("story", 40s);
  Speak(GetParam().Language);
  PlayCardSelection();
  Quit();

  // Another at the catalog, after the second round: the vault, the book, the truck's box, and the missions after it.
  newcomer.Use();
  StartAt("Catalog");
  player.WaitFor("story", 40s);
  Speak(GetParam().Language);
  PlayCatalog();
  PlayMissions();
  // Before the newcomer's folder goes.
  Quit();
}

TEST_P(Looks, TheProfilesWindowsAndTheRegistrationHoldTheirShapeAndLanguage) {
  server->Get<Server::Settings>().InviteToRegister = true;
  Arrive();
  Speak(GetParam().Language);
  // A new guest is greeted with the announcement, then invited to register, which the journey takes up later.
  CloseWhatTheHubOpens("");
  player.WaitFor("registrationBonus/continue", 10s);
  Close("registrationBonus/close", "registrationBonus");

  // The two small profile windows, opened as a feature would: no button of the game does.
  Get<CV::IWindowManager>().Open<CV::Framework::Profile::DefaultProfilePopUpController>();
  player.WaitFor("defaultProfile");
  StepFor(1s);
  Shoot("profile-default");
  Close("defaultProfile/close", "defaultProfile");
  Scene::Active()->GetContainer()->Create<CV::Framework::Profile::ProfileMapper>()->Initialize();
  Get<CV::IWindowManager>().Open<CV::Framework::Profile::MiniProfileController>();
  player.WaitFor("miniProfile");
  StepFor(1s);
  Shoot("profile-mini");
  Close("miniProfile/close", "miniProfile");

  // The own profile's dialogs: the avatar, the name, the account's settings and Facebook's consent.
  player.Tap("topBar/level");
  player.WaitFor("profileScreen");
  StepFor(1s);
  Open("profileScreen/editAvatar", "changeAvatar", "profile-avatar");
  Close("changeAvatar/close", "changeAvatar");
  Open("profileScreen/rename", "editField", "profile-rename");
  Close("editField/cancel", "editField");
  Open("profileScreen/accountSettings", "accountSettings/deleteAccount", "account-settings");
  player.Tap("accountSettings/connectToFacebook");
  player.WaitFor("consent");
  StepFor(1s);
  Shoot("account-facebook-consent");
  Close("consent/cancel", "consent");
  // The profile's button has the window's name.
  Close("accountSettings/close", "accountSettings/deleteAccount");
  Close("profileScreen/close", "profileScreen");

  // A guest who logs out is warned first, and stays.
  Open("topBar/settings", "settingsPopUp", "");
  player.Tap("settingsPopUp/logout");
  player.WaitFor("dialog");
  StepFor(800ms);
  Shoot("logout-guest");
  Close("dialog/first", "dialog");
  Close("settingsPopUp/close", "settingsPopUp");

  // The registration bonus: the profile asked for, its mistakes, the address's verification, and the gift.
  Open("clubhouseHud/registration", "registrationBonus", "registration-bonus");
  player.Tap("registrationBonus/continue");
  player.WaitFor("completeProfile");
  StepFor(1s);
  Shoot("registration-profile");
  player.Tap("completeProfile/register");
  StepFor(800ms);
  Shoot("registration-profile-mistakes");
  player.Tap("completeProfile/female");
  for (const auto& [field, text] : {std::pair{"firstName", "Nell"},
                                    {"lastName", "Tarrant"},
                                    {"phoneNumber", " 20 7946"},
                                    {"day", "28"},
                                    {"month", "2"},
                                    {"year", "1990"},
                                    {"email", "nell@tarrant.example"},
                                    {"password", "sea+shells"},
                                    {"confirmPassword", "sea+shells"}}) {
    player.Type(fmt::format("completeProfile/{}", field), text);
  }
  player.Tap("completeProfile/register");
  player.WaitFor("verifyEmail", 10s);
  StepFor(1s);
  Shoot("registration-verify");
  player.Tap("verifyEmail/resend");
  player.WaitFor("verifyEmail/sent");
  StepFor(500ms);
  Shoot("registration-verify-sent");
  EXPECT_EQ(Follow(LinkOfLastMail()), 200);
  player.WaitFor("registrationSuccessful", 20s);
  StepFor(1s);
  Shoot("registration-done");
  player.Tap("registrationSuccessful/claim");
  player.WaitFor("registrationRewards", 10s);
  StepFor(3s);
  Shoot("registration-rewards");
  Close("registrationRewards/close", "registrationRewards");
}

TEST_P(Looks, TheLoginHoldsItsShapeAndLanguage) {
  Arrive();
  Speak(GetParam().Language);
  CloseWhatTheHubOpens("");

  // The account is deleted from the profile's settings, after two questions, and the login takes the player in.
  player.Tap("topBar/level");
  player.WaitFor("profileScreen");
  StepFor(1s);
  Open("profileScreen/accountSettings", "accountSettings/deleteAccount", "");
  for (const std::string_view question : {"account-delete", "account-delete-sure", "account-deleted"}) {
    if (question == "account-delete") player.Tap("accountSettings/deleteAccount");
    player.WaitFor("dialog");
    StepFor(800ms);
    Shoot(question);
    player.Tap("dialog/first");
    StepFor(800ms);
  }
  WaitForState(AppState::Login, 40s);
  player.WaitFor("loginMain");
  StepFor(1s);
  Shoot("login");

  Open("loginMain/terms", "termsPopUp", "login-terms");
  Close("termsPopUp/close", "termsPopUp");
  Open("loginMain/signIn", "loginCV", "login-sign-in");
  player.Tap("loginCV/signIn");
  player.WaitFor("loginHolder/error");
  StepFor(800ms);
  Shoot("login-sign-in-empty");
  Open("loginCV/forgot", "forgotPassword", "login-forgot");
  player.Tap("loginHolder/back");
  player.WaitFor("loginCV");
  player.Tap("loginHolder/back");
  player.WaitFor("loginMain");
  Open("loginMain/create", "createAccount", "login-create");
  player.Tap("createAccount/create");
  StepFor(800ms);
  Shoot("login-create-mistakes");
}

/// The two that every run plays, and with PLUMTIDE_LOOKS=all the others.
std::vector<Shape> Shapes() {
  std::vector<Shape> shapes{{1920, 1080, "en"}, {1440, 1080, "de"}};
  if (const char* asked = std::getenv("PLUMTIDE_LOOKS"); asked != nullptr && std::string_view(asked) == "all") {
    shapes.insert(shapes.end(), {{1280, 720, "en"},
                                 {1280, 720, "de"},
                                 {1920, 1080, "de"},
                                 {1440, 1080, "en"},
                                 {2520, 1080, "en"},
                                 {2520, 1080, "de"}});
  }
  return shapes;
}

INSTANTIATE_TEST_SUITE_P(Shapes, Looks, testing::ValuesIn(Shapes()),
                         [](const testing::TestParamInfo<Shape>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace Testing
