// The town on the clubhouse's map, by drags and taps, against the real server.

#include <array>
#include <cmath>

#include "app/states/IAppStateService.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "clubhouse/townmap/TownSections.h"
#include "clubhouse/townmap/popups/TownTradePopUp.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "framework/config/localization/LocalizationManager.h"
#include "platform/assets/Sprite.h"
#include "platform/host/Screen.h"
#include "platform/host/Stage.h"
#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/world/Camera.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;

struct Town : Journey {
  static IWorldMapPresenter& World() { return Get<IWorldMapPresenter>(); }
  static Vector2 Middle() { return Screen::Size() / 2; }
  /// Where the camera goes for the clubhouse, and the home arrow points.
  static Vector2 HomeTarget() {
    for (const auto& area : World().TownAreas()) {
      if (area && area->AreaId() == 1) return area->IndicatorTarget().Position();
    }
    ADD_FAILURE() << "the clubhouse has no area on the map";
    return {};
  }

  /// A player of level 9 who has claimed every level, with coins enough for the market.
  void ArriveAsAVeteran() {
    Arrive();
    const int id = UserId();
    Quit();
    server->Change(id, [](auto& account) {
      account.Experience = 2200;
      account.LastClaimedLevel = 9;
      account.Balances["Coins"] += 1200;
    });
    Arrive();
    EXPECT_TRUE(CloseTheAnnouncement(5s));
  }

  std::int64_t Held(const std::string& currency) const {
    return Server::Wallet::Balance(server.AccountOf(UserId()), currency);
  }

  static std::int64_t Shown(CurrencyType currency) { return Get<IInventoryService>().GetCurrencyCount(currency); }

  using Journey::LookAt;
  /// Drags the map until the point is near the middle of the screen.
  void LookAt(Vector2 world) const {
    for (int drag = 0; drag < 12; ++drag) {
      const Vector2 away = World().ClubhouseCamera()->WorldToScreen(world) - Middle();
      if (away.Length() < 60) return;
      const Vector2 step = away.Length() > 350 ? away.Normalized() * 350 : away;
      player.Drag(Middle(), Middle() - step, 400ms);
      StepFor(1500ms);
    }
  }

  /// Taps through the story that a new district tells.
  void ReadTheStory() const {
    player.WaitFor("story");
    for (int tap = 0; tap < 12 && player.Sees("story"); ++tap) {
      if (player.Sees("continue")) player.Tap("continue");
      StepFor(800ms);
    }
    player.WaitUntilGone("story");
  }

  /// The market built, and its story read.
  void OpenTheMarket() const {
    Build("Market");
    StepFor(6s);
    ReadTheStory();
  }

  /// A veteran given what the market and the plaza cost, both built and their stories read.
  void ArriveWithTheMarketAndThePlazaBuilt() {
    ArriveAsAVeteran();
    const int id = UserId();
    Quit();
    server->Change(id, [](auto& account) {
      account.Balances["Coins"] += 2500;
      account.Balances["GraniteSlab"] += 4;
    });
    Arrive();
    CloseTheAnnouncement(5s);
    OpenTheMarket();
    Build("Plaza");
    StepFor(6s);
    ReadTheStory();
  }

  /// The map brought to the market's first stall, and a tap on it.
  void TapTheStall() const {
    LookAt({9.7f, -10.5f});
    player.WaitFor("tradeSpot1/tradeNode");
    StepFor(1s);
    player.Tap("tradeSpot1/tradeNodeButton");
  }

  /// The places of the town, with the icon that the compass shows for each.
  static constexpr std::array<std::pair<int, std::string_view>, 6> Places = {
      {{1, "BaseWorldSprites/Props/gateway"},
       {101, "BaseWorldSprites/Buildings/grocer"},
       {200, "BaseWorldSprites/Buildings/town_hall"},
       {201, "BaseWorldSprites/Buildings/mansion"},
       {300, "BaseWorldSprites/Buildings/bakery"},
       {301, "BaseWorldSprites/Buildings/pet_hotel"}}};

  /// A tap on the compass, which opens its list of places, or closes it.
  void TapTheCompass() const {
    player.Tap("compass/compassButton");
    StepFor(500ms);
  }

  /// The places that the compass's list marks as where the player is.
  std::vector<int> MarkedHere() const {
    std::vector<int> marked;
    for (const auto& [area, icon] : Places) {
      if (player.Sees(fmt::format("compass/area{}/here", area))) marked.push_back(area);
    }
    return marked;
  }

  /// A tap on the district's lock, and through its unlock dialog.
  void Build(std::string_view district) const {
    const std::string lock = fmt::format("lock_{}", district);
    LookAt(lock);
    const auto section = player.Find(lock)->GetComponent<ClubhouseSectionLockedComponent>()->Entity();
    ASSERT_TRUE(section);
    player.Tap(lock);
    player.WaitFor("sectionUnlockDialog");
    StepFor(500ms);
    player.Tap("sectionUnlockDialog/build");
    ASSERT_TRUE(StepUntil([&] { return *section->IsUnlocked(); }, 10s));
  }
};

TEST_F(Town, ABuiltDistrictLosesItsCloudsAndItsBuildingLeadsIntoAModesLobby) {
  ArriveAsAVeteran();
  const Vector2 market{13.5f, -11.75f};
  LookAt(market);
  EXPECT_FALSE(player.Sees("gameSpot1"));
  EXPECT_EQ(World().CloudsManager()->GetMask(0), 0);
  player.Screenshot("town-world-clouded");

  Build("Market");
  StepFor(1500ms);
  player.Screenshot("town-world-clearing");
  StepFor(5s);
  EXPECT_EQ(World().CloudsManager()->GetMask(0), 1);
  EXPECT_EQ(World().CloudsManager()->GetMask(1), 0) << "the other districts stay clouded";
  ReadTheStory();
  player.WaitFor("gameSpot1/gameModeNode");
  StepFor(1s);
  player.Screenshot("town-world-market");

  player.Tap("gameSpot1/gameModeNodeButton");
  player.WaitFor("townGameMode");
  StepFor(5s);
  EXPECT_TRUE(player.Sees("townGameMode/ruleWinCondition"));
  player.Screenshot("town-world-gamemode");
  player.Tap("townGameMode/play");
  WaitForState(AppState::Lobby, 40s);
}

TEST_F(Town, CardsHeldForAnotherModeDecideTheLobbyAndItSaysSo) {
  ArriveAsAVeteran();
  OpenTheMarket();
  server->Change(UserId(),
                 [](auto& account) { account.Ticket = Server::CardTicket{.Mode = 1, .Pack = 1, .CardTypes = {1}}; });
  LookAt(Vector2{13.5f, -11.75f});
  player.Tap("gameSpot1/gameModeNodeButton");
  player.WaitFor("townGameMode");
  StepFor(2s);
  const std::string chosen = player.TextOf("townGameMode/gameModeName");
  player.Tap("townGameMode/play");
  WaitForState(AppState::Lobby, 40s);
  player.WaitFor("errorToast", 10s);
  EXPECT_EQ(player.TextOf("errorToast"), "Your cards for Devade's Bingo are waiting: play them first.");
  EXPECT_NE(chosen, "Devade's Bingo");
  StepFor(1s);
  player.Screenshot("lobby-cards-held");
}

// The town's Play whose lobby never comes says so in the hub's words, once, and leaves the player in the hub.
TEST_F(Town, PlayWhoseModesNeverComeSaysSoOnce) {
  ArriveAsAVeteran();
  OpenTheMarket();
  WithholdTheLobbysModes();
  LookAt(Vector2{13.5f, -11.75f});
  player.Tap("gameSpot1/gameModeNodeButton");
  player.WaitFor("townGameMode");
  StepFor(2s);
  player.Tap("townGameMode/play");
  ExpectToHearOnceThatTheLobbyDidNotCome("town-play-without-modes");
  EXPECT_EQ(State(), AppState::Clubhouse);
}

TEST_F(Town, ATradeAtTheMarketStallMovesTheBalancesAsTheServerDoes) {
  ArriveAsAVeteran();
  OpenTheMarket();
  TapTheStall();
  player.WaitFor("townTrade");
  StepFor(1s);
  player.Screenshot("town-world-trade");

  const std::int64_t coins = Held("Coins");
  ASSERT_TRUE(player.Find("townTrade/useTrade")->GetComponent<Button>()->IsInteractable());
  player.Tap("townTrade/useTrade");
  EXPECT_TRUE(StepUntil([&] { return Held("Coins") < coins; }));
  StepFor(3s);
  player.Screenshot("town-world-traded");
  EXPECT_EQ(Shown(CurrencyType::Coins), Held("Coins"));
  for (const auto& [name, type] : {std::pair{"TimberPlanks", CurrencyType::TimberPlanks},
                                   {"WoodenLog", CurrencyType::WoodenLog},
                                   {"BoltOfCloth", CurrencyType::BoltOfCloth},
                                   {"BottleOfGlue", CurrencyType::BottleOfGlue}}) {
    EXPECT_EQ(Shown(type), Held(name)) << name;
  }

  // The arrow at the edge leads back to the clubhouse, and goes once the camera is there.
  player.Tap("townTrade/close");
  player.WaitUntilGone("townTrade");
  LookAt({26.5f, -5.25f});
  player.WaitFor("clubhouseIndicator");
  player.Screenshot("town-world-indicator");
  player.Tap("clubhouseIndicatorButton");
  StepFor(2s);
  player.Screenshot("town-world-home");
  EXPECT_FALSE(player.Sees("clubhouseIndicator"));
}

// A room's unlock dialog points to the catalog for its furniture; a part of town without spots takes none, and its
// dialog says so, also where it keeps the room's title, as the plaza does.
TEST_F(Town, TheUnlockDialogSendsToTheCatalogOnlyWhereFurnitureGoes) {
  ArriveAsAVeteran();
  for (const auto& [section, furnished] : {std::pair{"Lounge", true}, {"Market", false}, {"Plaza", false}}) {
    SCOPED_TRACE(section);
    const std::string lock = fmt::format("lock_{}", section);
    LookAt(lock);
    player.Tap(lock);
    player.WaitFor("sectionUnlockDialog/noItems");
    StepFor(500ms);
    player.Screenshot(fmt::format("unlock-dialog-{}", section));
    EXPECT_EQ(player.TextOf("sectionUnlockDialog/noItems") == Plumtide::Localize("section_unlock_noitems"), furnished);
    CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
    StepFrames(2);
    player.Screenshot(fmt::format("unlock-dialog-{}-de", section));
    CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("en");
    StepFrames(2);
    player.Tap("sectionUnlockDialog/close");
    player.WaitUntilGone("sectionUnlockDialog");
  }
}

// The stall's offers stand side by side: the player taps the one beside the middle that they want, and trades it.
TEST_F(Town, AnOfferBesideTheMiddleOneIsChosenByATapAndTraded) {
  ArriveAsAVeteran();
  OpenTheMarket();
  TapTheStall();
  player.WaitFor("townTrade");
  StepFor(1s);

  const auto& offers = *player.Find("townTrade/offers")->GetComponent<Pager>();
  const int middle = offers.CurrentPage();
  const int beside = middle == 0 ? 1 : middle - 1;
  const std::string tapped = fmt::format("townTrade/offer{}", beside);
  const auto option = player.Find(tapped)->GetComponent<UI::Town::TownTradeSelectionOptionComponent>()->Data();
  ASSERT_TRUE(option);
  player.TapAt(player.Find(tapped)->ScreenRect().Center());
  StepFor(1s);
  player.Screenshot("town-trade-tapped");
  EXPECT_EQ(offers.CurrentPage(), beside);

  const CurrencyType gives = option->Data.GeneratedData.CurrencyId;
  const std::int64_t before = Shown(gives);
  ASSERT_TRUE(player.Find("townTrade/useTrade")->GetComponent<Button>()->IsInteractable());
  player.Tap("townTrade/useTrade");
  EXPECT_TRUE(StepUntil([&] { return Shown(gives) == before + option->Data.GeneratedData.Amount; }, 10s))
      << "the trade gives what the tapped offer shows";
}

TEST_F(Town, TheStallsTipThatTheCoinsAreShortLeavesEveryPriceInView) {
  ArriveAsAVeteran();
  OpenTheMarket();
  // Back with too few coins for any of the stall's trades.
  const int id = UserId();
  Quit();
  server->Change(id, [](auto& account) { account.Balances["Coins"] = 5; });
  Arrive();
  CloseTheAnnouncement();
  TapTheStall();
  player.WaitFor("townTrade/currencyTip", 5s);
  StepFor(800ms);
  player.Screenshot("town-trade-tip");
  const Rect tip = player.Find("townTrade/currencyTip")->ScreenRect();
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.Min.X < b.Max().X && b.Min.X < a.Max().X && a.Min.Y < b.Max().Y && b.Min.Y < a.Max().Y;
  };
  for (int offer = 0; offer < 6; ++offer) {
    const std::string price = fmt::format("townTrade/offer{}/giveAmount", offer);
    if (const auto shown = player.Find(price)) EXPECT_FALSE(overlaps(tip, shown->ScreenRect())) << price;
  }
}

// The compass marks where the camera is, greys only the parts of the town that are not open yet, and travels to
// those too; from there, home is one tap away.
TEST_F(Town, TheCompassMarksWhereThePlayerIsAndGreysOnlyWhatIsLocked) {
  ArriveAtTheMap();
  const auto interactable = [&](int area) {
    return player.Find(fmt::format("compass/area{}", area))->GetComponent<Button>()->IsInteractable();
  };
  const auto sees = [&](int area, std::string_view marker) {
    return player.Sees(fmt::format("compass/area{}/{}", area, marker));
  };
  player.Tap("compass/compassButton");
  StepFor(500ms);
  player.Screenshot("compass-here-en");
  EXPECT_TRUE(sees(1, "here"));
  EXPECT_FALSE(sees(1, "locked"));
  EXPECT_FALSE(interactable(1));
  // The plaza opens at a later level: it is locked, and can be looked at all the same.
  EXPECT_TRUE(sees(200, "locked"));
  EXPECT_FALSE(sees(200, "here"));
  EXPECT_TRUE(interactable(200));

  player.Tap("compass/area200");
  ASSERT_TRUE(StepUntil([] { return World().ClubhouseCameraController()->TownAreasChanged()->contains(200); }, 5s));
  StepFor(1500ms);
  player.Tap("compass/compassButton");
  StepFor(500ms);
  player.Screenshot("compass-away-en");
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  StepFrames(2);
  player.Screenshot("compass-away-de");
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("en");
  StepFrames(2);
  EXPECT_TRUE(sees(200, "here"));
  EXPECT_FALSE(sees(1, "here"));
  EXPECT_TRUE(interactable(1));
  player.Tap("compass/area1");
  ASSERT_TRUE(StepUntil([] { return World().ClubhouseCameraController()->TownAreasChanged()->contains(1); }, 5s));
}

// Wherever the compass takes the player in the town, the clubhouse is one tap away: the arrow at the edge shows, and
// the compass offers it. Every place is reached straight from home.
TEST_F(Town, FromEveryPlaceInTownHomeIsOneTapAway) {
  ArriveAtTheMap();
  const auto travel = [&](int area) {
    TapTheCompass();
    ASSERT_TRUE(player.Find(fmt::format("compass/area{}", area))->GetComponent<Button>()->IsInteractable()) << area;
    player.Tap(fmt::format("compass/area{}", area));
    ASSERT_TRUE(StepUntil([&] { return World().ClubhouseCameraController()->TownAreasChanged()->contains(area); }, 5s));
    StepFor(1500ms);
  };
  const auto homeIsOneTapAway = [&](int area) {
    EXPECT_TRUE(player.Sees("clubhouseIndicator")) << area;
    // The arrow stands out towards home, as far from the middle of the screen as the HUD leaves room for: Devade's
    // hint takes the lower left, and the bottom buttons the bottom.
    const Vector2 home = World().ClubhouseCamera()->WorldToScreen(HomeTarget()) - Middle();
    const Vector2 arrow = player.Find("clubhouseIndicator")->ScreenRect().Center() - Middle();
    EXPECT_NEAR(arrow.Normalized().X, home.Normalized().X, 0.1) << area;
    EXPECT_NEAR(arrow.Normalized().Y, home.Normalized().Y, 0.1) << area;
    const Vector2 way = home.Normalized();
    const float toTheEdge = std::min(way.X == 0 ? HUGE_VALF : Middle().X / std::abs(way.X),
                                     way.Y == 0 ? HUGE_VALF : Middle().Y / std::abs(way.Y));
    EXPECT_GT(arrow.Length(), 0.25f * toTheEdge) << area;
    TapTheCompass();
    EXPECT_FALSE(player.Sees("compass/area1/here")) << area;
    EXPECT_TRUE(player.Find("compass/area1")->GetComponent<Button>()->IsInteractable()) << area;
    TapTheCompass();
    player.Tap("clubhouseIndicatorButton");
    EXPECT_TRUE(StepUntil([] { return World().ClubhouseCameraController()->TownAreasChanged()->contains(1); }, 5s))
        << area;
    StepFor(1500ms);
  };
  for (const int area : {101, 200, 300, 201, 301}) {
    travel(area);
    player.Screenshot(fmt::format("town-home-from-{}", area));
    homeIsOneTapAway(area);
  }
}

// The compass takes the player to be in one place at a time: the one the camera looks at, whose icon its face shows.
// A corner of the market seen from the clubhouse, or Main Street beside the plaza on a wide screen, is not a visit.
TEST_F(Town, TheCompassMarksOnePlaceAsWhereThePlayerIs) {
  ArriveAtTheMap();
  const auto face = [&] { return player.Find("compass/compassIndicator")->GetComponent<Image>()->GetSprite().Key(); };

  TapTheCompass();
  EXPECT_EQ(MarkedHere(), std::vector<int>{1});
  player.Screenshot("compass-at-home");
  for (const auto& [width, height] : {std::pair{1280, 720}, {2520, 1080}}) {
    Stage::Current().Resize(width, height);
    StepFrames(3);
    for (const auto& [area, icon] : Places) {
      if (MarkedHere() == std::vector<int>{area}) continue;
      ASSERT_TRUE(player.Find(fmt::format("compass/area{}", area))->GetComponent<Button>()->IsInteractable()) << area;
      player.Tap(fmt::format("compass/area{}", area));
      ASSERT_TRUE(
          StepUntil([&] { return World().ClubhouseCameraController()->TownAreasChanged()->contains(area); }, 5s));
      StepFor(1500ms);
      EXPECT_EQ(*World().ClubhouseCameraController()->TownAreasChanged(), std::set<int>{area})
          << area << " at " << width << "x" << height;
      EXPECT_EQ(face(), Sprite::Load(icon).Key()) << area;
      TapTheCompass();
      EXPECT_EQ(MarkedHere(), std::vector<int>{area}) << area << " at " << width << "x" << height;
    }
    player.Screenshot(fmt::format("compass-{}x{}", width, height));
  }
}

// A stall or a mode's sign stands at the edge of its district, where the camera takes the player on a tap: the
// compass marks the district alone as where the player is, and the clubhouse is one tap away. Gio's sign stands on
// the plaza's edge by Main Street, the market's stall by the clubhouse.
TEST_F(Town, AfterATapOnAStallOrASignTheCompassMarksItsDistrictAndHomeIsOneTapAway) {
  ArriveWithTheMarketAndThePlazaBuilt();
  const auto homeIsOneTapAwayFrom = [&](std::string_view what, int district) {
    EXPECT_TRUE(StepUntil(
        [&] { return *World().ClubhouseCameraController()->TownAreasChanged() == std::set<int>{district}; }, 5s))
        << what;
    EXPECT_TRUE(player.Sees("clubhouseIndicator")) << what;
    TapTheCompass();
    player.Screenshot(fmt::format("compass-after-the-{}", what));
    EXPECT_EQ(MarkedHere(), std::vector<int>{district}) << what;
    EXPECT_TRUE(player.Find("compass/area1")->GetComponent<Button>()->IsInteractable()) << what;
    player.Tap("compass/area1");
    EXPECT_TRUE(StepUntil([] { return World().ClubhouseCameraController()->TownAreasChanged()->contains(1); }, 5s))
        << what;
    StepFor(1500ms);
  };

  TapTheStall();
  player.WaitFor("townTrade");
  StepFor(1500ms);
  player.Tap("townTrade/close");
  player.WaitUntilGone("townTrade");
  homeIsOneTapAwayFrom("stall", 101);

  for (const auto& [sign, district] : {std::pair{"gameSpot1", 101}, {"gameSpot3", 200}}) {
    LookAt(fmt::format("{}/gameModeNodeButton", sign));
    player.Tap(fmt::format("{}/gameModeNodeButton", sign));
    player.WaitFor("townGameMode");
    StepFor(1500ms);
    player.Tap("townGameMode/close");
    player.WaitUntilGone("townGameMode");
    homeIsOneTapAwayFrom(sign, district);
  }
}

// Where the compass takes the player, the signs of the modes that stand in view lie clear of the HUD: from the
// plaza's middle the market's sign would stand behind the bottom buttons.
TEST_F(Town, TheSignsInViewOfAPlaceLieClearOfTheHud) {
  ArriveWithTheMarketAndThePlazaBuilt();
  for (const auto& [width, height] : {std::pair{1280, 720}, {1440, 1080}, {2520, 1080}}) {
    Stage::Current().Resize(width, height);
    StepFrames(3);
    for (const int area : {101, 200}) {
      TapTheCompass();
      player.Tap(fmt::format("compass/area{}", area));
      ASSERT_TRUE(
          StepUntil([&] { return World().ClubhouseCameraController()->TownAreasChanged()->contains(area); }, 5s));
      StepFor(1500ms);
      player.Screenshot(fmt::format("town-signs-{}-{}x{}", area, width, height));
      const Rect screen{{}, Screen::Size()};
      for (const std::string_view sign : {"gameSpot1", "gameSpot2", "gameSpot3"}) {
        const Ref<Node> plate = player.Find(fmt::format("{}/gameModeNodeButton", sign));
        if (!plate) continue;
        const Rect seen = plate->ScreenRect();
        const bool inView =
            seen.Max().X > 0 && seen.Min.X < screen.Size.X && seen.Max().Y > 0 && seen.Min.Y < screen.Size.Y;
        if (!inView) continue;
        for (const Vector2 corner : {seen.Min, seen.Max(), Vector2{seen.Min.X, seen.Max().Y},
                                     Vector2{seen.Max().X, seen.Min.Y}, seen.Center()}) {
          EXPECT_FALSE(Input::IsCoveredFor(*plate, corner))
              << sign << " under the HUD from " << area << " at " << width << "x" << height;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Testing
