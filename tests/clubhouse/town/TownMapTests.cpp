/*
 * Plays the town map's screens as a player sees them, on the small market that TownStage builds.
 * Each screen test sets up the district and the modes, offers nodes through sync messages, then
 * taps, steps the clock and reads texts by object name. Spots find their node by id: spotA and
 * spotB show node 1, spotC node 2 and spotD the stall, node 3. Much of the stepping matches
 * animation times, so a change to a fade or a turn of offers shifts what the tests read. Two plain
 * tests cover the timer format and the indicator's placing.
 */
#include <gmock/gmock.h>

#include "clubhouse/town/TownStage.h"
#include "clubhouse/townmap/ITownMapUiFactory.h"
#include "clubhouse/world/StartCameraPosition.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;
using Plumtide::PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Clubhouse::Town;
using Scenes::Clubhouse::Signals::EnterToLobbySignal;
using Town::TownMapGameNodeSpotView;
using Town::TownMapTradeNodeSpotView;
using GameNode = Nio::STownMapNodes::GameNode;
using TradeNode = Nio::STownMapNodes::TradeNode;
using TradeOption = Nio::STownMapNodes::TradeOption;

constexpr int Devade = 4, Donna = 5, Gio = 6;

// The largest unit that is not zero picks the format, and what is smaller than its two units is
// dropped: 53 hours and 7 minutes show as 2 days and 5 hours. Exactly 24 hours or 1 hour already
// takes the larger format.
TEST(TownTimers, ShowDaysAndHoursThenHoursAndMinutesThenMinutesAndSeconds) {
  const std::pair<Seconds, const char*> cases[]{
      {24h, "01d 00h"},       {53h + 7min, "02d 05h"},  {1h, "01h 00m"},
      {5h + 7min, "05h 07m"}, {59min + 59s, "59m 59s"}, {7min + 9s, "07m 09s"},
  };
  for (const auto& [left, shown] : cases) EXPECT_EQ(FormatSpan(left, Town::GetTimerFormat(left)), shown);
}

TEST(ClubhouseIndicator, StandsOnTheBorderOfItsRectangleTowardsTheClubhouse) {
  const Vector2 screen{1920, 1080}, bounds{1600, 800};
  // Positions count from the middle of the screen, 960 by 540, and stop at half the bounds, 800 by
  // 400. The rotations equal the direction's angle plus 45 degrees, with the offset first scaled
  // by the bounds: the last target is 800 left and 400 down, thus one half each way, so -135 + 45
  // = -90.
  const std::tuple<Vector2, Vector2, float> cases[]{
      {{3000, 540}, {800, 0}, 45}, {{960, 5000}, {0, 400}, 135}, {{160, 140}, {-800, -400}, -90}};
  for (const auto& [target, anchored, rotation] : cases) {
    const auto placed = Town::PlaceIndicator(target, screen, bounds);
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->AnchoredPosition.X, anchored.X, 0.01f);
    EXPECT_NEAR(placed->AnchoredPosition.Y, anchored.Y, 0.01f);
    EXPECT_NEAR(placed->ArrowRotation, rotation, 0.5f);
  }
  // A target inside the rectangle needs no indicator, so there is no placement.
  EXPECT_FALSE(Town::PlaceIndicator({960, 540}, screen, bounds));
}

class TownScreens : public TownStage {
 protected:
  void Offer(std::vector<GameNode> games, std::vector<TradeNode> trades = {}) {
    ReceiveNodes({.GameNodes = std::move(games), .TradeNodes = std::move(trades)});
  }

  // Began ten minutes ago and ends in ten, so the node stays valid however long a test steps.
  GameNode Game(int nodeId, int modeId) const { return {nodeId, modeId, In(-600s), In(600s)}; }

  // Uses node 3, the id that spotD listens to.
  static TradeNode Stall(std::vector<TradeOption> options) {
    return {.nodeId = 3, .startAt = In(-100s), .finishAt = In(3500s), .tradeOptions = std::move(options)};
  }

  // One offer of logs for coins. The price is the one before the multiplier, so the defaults at
  // 0.8 cost 80 coins.
  static TradeOption Logs(int limit, float multiplier, int price = 100, int logs = 3) {
    return {.purchaseLimit = limit,
            .currencyCost = 2,
            .costAmount = price,
            .generatedCurrency = 105,
            .generatedAmount = logs,
            .costMultiplier = multiplier};
  }

  Ref<TownMapGameNodeSpotView> GameSpot(std::string_view name) const {
    return player.Find(name)->GetComponent<TownMapGameNodeSpotView>();
  }

  // The district comes first because ShowMarket reads whether it is unlocked when it sets the
  // clouds. The second mode asks for level 9, which keeps it locked for the player in these tests.
  void OpenMarket() {
    Market(true);
    ShowMarket();
    ReceiveModes({Mode(Devade, "devade"), Mode(Donna, "donna", 9), Mode(Gio, "gio")});
  }
};

TEST_F(TownScreens, ShowsEachNodeOnEverySpotOfItsIdAndFollowsEachFullList) {
  OpenMarket();
  Offer({Game(1, Devade), Game(2, Donna)}, {Stall({Logs(10, 0.75f)})});
  // An offer takes 1.2 seconds to appear, so the stall's texts are read after that and before the
  // offer leaves.
  StepFor(1500ms);
  EXPECT_EQ(player.TextOf("spotA/gameModeTitle"), "Devade's Bingo");
  EXPECT_EQ(player.TextOf("spotB/gameModeTitle"), "Devade's Bingo");
  EXPECT_THAT(player.TextOf("spotA/gameModePrize"), testing::MatchesRegex("1.+000"));
  // Two spots on one node show the same mode, but each has a presenter of its own.
  EXPECT_NE(GameSpot("spotA")->CurrentNodePresenter, GameSpot("spotB")->CurrentNodePresenter);
  EXPECT_EQ(player.TextOf("spotC/gameModeLevel"), "9");
  EXPECT_EQ(player.TextOf("spotD/tradeNodeAmount"), "3");
  EXPECT_EQ(player.TextOf("spotD/tradeNodeDiscount"), "25% off");
  player.Screenshot("town-market");

  // The next list drops node 2, and replaces node 1 twice before its first view has come.
  const auto first = GameSpot("spotA")->CurrentNodePresenter;
  Offer({Game(1, Gio)});
  Offer({Game(1, Devade)});
  StepFrames(3);
  EXPECT_FALSE(player.Sees("spotC/gameModeNode"));
  EXPECT_NE(GameSpot("spotA")->CurrentNodePresenter, first);
  EXPECT_EQ(player.TextOf("spotA/gameModeTitle"), "Devade's Bingo");
  // One view for each of spotA and spotB: neither the dropped node nor the list in between has
  // left a view behind.
  EXPECT_EQ(world->GetComponentsInChildren<Town::TownMapGameNodeView>().size(), 2);
  EXPECT_FALSE(player.Sees("spotD/tradeNode"));
}

TEST_F(TownScreens, ATradeNodeStartsAtItsSecondOptionAndKeepsItsViewWhenItsOffersChange) {
  OpenMarket();
  Offer({}, {Stall({Logs(10, 0.75f)})});
  const auto& info = map->Model->TradeNodes.At(3);
  // With a single option there is no second one to start at, so the index is 0.
  EXPECT_EQ(info->IndexOf(*info->CurrentTradeOption), 0);
  Offer({}, {Stall({Logs(10, 0.75f), Logs(5, 0), Logs(5, 1.2f)})});
  // Looked up again, because the new list may have put another entry under the id.
  const auto& three = map->Model->TradeNodes.At(3);
  EXPECT_EQ(three->IndexOf(*three->CurrentTradeOption), 1);
  const auto view = player.Find("spotD/tradeNode");
  // A message for one node, unlike a full list, changes the offers in place, and the spot keeps
  // the view it had.
  Receive(TownMapNewTradeNodeSync{.TradeNode = Stall({Logs(10, 0.8f)})});
  StepFrames(3);
  EXPECT_EQ(player.Find("spotD/tradeNode"), view);
  EXPECT_EQ(player.TextOf("spotD/tradeNodeDiscount"), "19% off");
}

TEST_F(TownScreens, ATradeNodeCyclesThroughItsOffersShowingTheFirstTwice) {
  OpenMarket();
  // The amounts 1, 2 and 3 serve as labels that tell the offers apart in the string below.
  Offer({}, {Stall({Logs(10, 0, 100, 1), Logs(10, 0.8f, 100, 2), Logs(10, 1, 100, 3)})});
  // Each offer appears for 1.2 s, stays for 2.5 s and leaves for 1.2 s; read each in the middle of its turn.
  StepFor(2450ms);
  std::string shown;
  // One turn lasts 1.2 + 2.5 + 1.2 = 4.9 seconds, and the wait of 2.45 seconds above is half of
  // that, so every reading falls in the middle of a turn.
  for (int turn = 0; turn < 5; ++turn) {
    shown += player.TextOf("spotD/tradeNodeAmount");
    StepFor(4900ms);
  }
  EXPECT_EQ(shown, "11231");
}

// A stall in a material that the game does not know, as when the collection pack came unreadable, stays off the map,
// and the log says so once rather than at every turn of its offers.
TEST_F(TownScreens, AStallInAMaterialThatTheGameDoesNotKnowStaysAwayAndIsLoggedOnce) {
  OpenMarket();
  ExpectError("Town trade node 3 names currency 999, which the game does not know\nIgnoring node");
  TradeOption unknown = Logs(10, 0.8f);
  unknown.generatedCurrency = 999;
  // The first option is valid, but one unknown currency among the options is enough to keep the
  // whole stall away.
  Offer({}, {Stall({Logs(10, 1), unknown})});
  // Long enough for about twelve turns of 4.9 seconds, so an error logged at each turn would show
  // in the count.
  StepFor(60s);
  EXPECT_FALSE(player.Sees("spotD/tradeNode"));
  EXPECT_EQ(CountLogged("which the game does not know"), 1);
  EXPECT_EQ(CountLogged("Cannot get currency image"), 0);
}

TEST_F(TownScreens, ALockedDistrictHidesItsSpotsUntilItsCloudsHaveCleared) {
  const auto market = Market(false);
  ShowMarket();
  ReceiveModes({Mode(Devade, "devade")});
  Offer({Game(1, Devade)});
  EXPECT_FALSE(player.Sees("spotA"));
  auto* clouds = world->GetComponentInChildren<Town::TownCloudsManager>().Get();
  // A mask of 0 means full clouds and 1 means a clear district.
  EXPECT_EQ(clouds->GetMask(0), 0);

  market->SetIsUnlocked(true, nullptr);
  clouds->SetAreaVisible(0, true, true);
  // The stage sets a fade time of 2 seconds, so this is partway; the 1.4 seconds further down
  // bring it to 2.1, past the end.
  StepFor(700ms);
  EXPECT_GT(clouds->GetMask(0), 0.2f);
  EXPECT_LT(clouds->GetMask(0), 0.9f);
  player.Screenshot("town-clouds-clearing");
  StepFor(1400ms);
  EXPECT_EQ(clouds->GetMask(0), 1);
  // As the district's view does when its clouds have gone.
  world->GetComponentInChildren<Scenes::Clubhouse::CustomizableSectionView>()->SectionUnlockFadeDone.Raise();
  StepFor(600ms);
  EXPECT_EQ(player.TextOf("spotA/gameModeTitle"), "Devade's Bingo");
  player.Screenshot("town-district-cleared");
}

TEST_F(TownScreens, EachAreaFadesOnItsOwnAndHidingIsImmediate) {
  // No section was set up here, so the stage leaves area 0 under its clouds and the fade starts
  // from 0.
  ShowMarket();
  auto* clouds = world->GetComponentInChildren<Town::TownCloudsManager>().Get();
  clouds->SetAreaVisible(0, true, true);
  StepFor(1s);
  EXPECT_TRUE(clouds->SetAreaVisible(1, true, true).IsActive());
  // Area 0 has now had 2.1 seconds of its 2 second fade, area 1 only 1.1.
  StepFor(1100ms);
  // The first area's fade ran to its end although the second began meanwhile.
  EXPECT_EQ(clouds->GetMask(0), 1);
  const float partway = clouds->GetMask(1);
  EXPECT_GT(partway, 0.2f);
  EXPECT_LT(partway, 1);

  // Asking again while the fade runs must not set the area back to its start, so the mask only
  // grows.
  clouds->SetAreaVisible(1, true, true);
  StepFor(300ms);
  EXPECT_GT(clouds->GetMask(1), partway);
  // Hiding ignores the wish for an animation: the mask is 0 at once and the returned animation is
  // not active.
  EXPECT_FALSE(clouds->SetAreaVisible(3, false, true).IsActive());
  EXPECT_EQ(clouds->GetMask(3), 0);
  // Showing without an animation also takes over from a fade that is still running.
  EXPECT_FALSE(clouds->SetAreaVisible(1, true, false).IsActive());
  EXPECT_EQ(clouds->GetMask(1), 1);
  // Without a model the district has nothing to offer, so its spots go.
  world->GetComponentInChildren<Town::TownSectionView>()->ApplyModel(nullptr);
  EXPECT_FALSE(player.Sees("spotA"));
}

TEST_F(TownScreens, ATapOnAModeReadsItsRulesAndPlayEntersItsLobby) {
  OpenMarket();
  Offer({Game(1, Devade), Game(2, Donna)});
  const auto& lobbies = Record<EnterToLobbySignal>();
  // This mode needs level 9, so the tap opens nothing.
  player.Tap("spotC/gameModeNodeButton");
  StepFrames(3);
  EXPECT_FALSE(player.Sees("townGameMode"));

  player.Tap("spotA/gameModeNodeButton");
  player.WaitFor("townGameMode");
  StepFor(500ms);
  EXPECT_TRUE(player.Sees("descriptionBubble"));
  EXPECT_EQ(player.TextOf("descriptionText"),
            "The classic game. One call per card, and the first bingo wins the prize.");
  player.Screenshot("town-gamemode-bubble");
  // The bubble leaves by itself; the rules are read once it has gone.
  StepFor(3s);
  EXPECT_FALSE(player.Sees("descriptionBubble"));
  EXPECT_EQ(player.TextOf("gameModeName"), "Devade's Bingo");
  EXPECT_THAT(player.TextOf("prizeMoney"), testing::MatchesRegex("1.+000"));
  EXPECT_EQ(player.TextOf("ruleWinCondition"), "The first bingo on a card wins the prize.");
  EXPECT_EQ(player.TextOf("ruleBingoCounter"), "4 4 bingos can be won in each round.");
  EXPECT_FALSE(player.Sees("ruleSpawnDelay"));
  EXPECT_FALSE(player.Sees("previousMode"));
  player.Screenshot("town-gamemode-rules");

  // Going back from the first page wraps around to the last, here the second, whose dot is then
  // lit.
  player.Tap("previousRulePage");
  StepFor(800ms);
  EXPECT_FALSE(player.Sees("ruleWinCondition"));
  EXPECT_EQ(player.TextOf("ruleSpawnDelay"), "A new ball every 4 seconds.");
  EXPECT_EQ(player.TextOf("rulePlayerCount"), "Up to 30 players at a table.");
  EXPECT_TRUE(player.Sees("pageDot1"));
  EXPECT_FALSE(player.Sees("pageDot0"));
  player.Screenshot("town-gamemode-rules-2");

  connection->Connected = false;
  // Play follows the connection while the pop-up is open: off when it drops, and on again for the
  // tap below.
  EXPECT_FALSE(player.Find("play")->GetComponent<Button>()->IsInteractable());
  connection->Connected = true;
  player.Tap("play");
  ASSERT_EQ(lobbies.size(), 1);
  EXPECT_EQ(lobbies[0].SelectedGameModeId, Devade);
  // Entering the lobby leaves the spot's position behind as the camera's start.
  EXPECT_EQ(Scenes::Clubhouse::StartCameraPosition, GameSpot("spotA")->GetNode().Position());
  player.WaitUntilGone("townGameMode");

  // The description was seen, and stays so.
  player.Tap("spotA/gameModeNodeButton");
  player.WaitFor("townGameMode");
  StepFor(400ms);
  EXPECT_FALSE(player.Sees("descriptionBubble"));
  // Views are remembered by the description's localization key, once each although the pop-up was
  // opened twice.
  EXPECT_EQ(Services->Resolve<ObjectUserConfig<Plumtide::Scenes::Clubhouse::UI::Town::ViewedGameModeDescriptionsData>>()
                ->Data()
                .ViewedGameModeDescriptions,
            std::vector<std::string>{"lbl_gamemode_devade_desc"});
}

TEST_F(TownScreens, ANewListClosesTheOpenPopUpOfANodeWithTheToastThatItEnded) {
  OpenMarket();
  Offer({Game(1, Devade)});
  player.Tap("spotA/gameModeNodeButton");
  player.WaitFor("townGameMode");
  StepFor(500ms);
  // The same mode on the same node still counts as a new offer, so the open pop-up closes although
  // the spot looks unchanged afterwards.
  Offer({Game(1, Devade)});
  EXPECT_EQ(player.TextOf("errorToast"), "This offer has ended.");
  player.WaitUntilGone("townGameMode");
  EXPECT_EQ(player.TextOf("spotA/gameModeTitle"), "Devade's Bingo");
}

TEST_F(TownScreens, RulesThatFillTheirPagesExactlyLeaveNoEmptyPage) {
  OpenMarket();
  auto mode = Mode(Devade, "devade");
  // Auto play, the spawn delay and false daubing each bring a rule of their own. Without them four
  // rules are left, which fill one page, so the pagination must go too.
  mode->IsAutoPlayEnabled = false;
  mode->BallDispenseConfig.SpawnDelay = 0;
  mode->DaubConfig.FalseDaubing = false;
  ReceiveModes({mode, Mode(Gio, "gio")});
  Offer({Game(1, Devade), Game(2, Gio)});
  player.Tap("spotA/gameModeNodeButton");
  player.WaitFor("townGameMode");
  StepFor(4s);
  EXPECT_FALSE(player.Sees("pagination"));
  const auto view = player.Find("townGameMode")->GetComponent<Town::TownGameModePopUpView>();
  EXPECT_EQ(view->UsedRuleCount(), 4);
  EXPECT_EQ(view->RulePageCount(), 1);

  // The other mode of the market is one tap away, and leads to its own lobby.
  player.Tap("nextMode");
  // Both pop-ups have the same object name. Without waiting for the old one to go, the next line
  // could find it instead of the new one.
  player.WaitUntilGone("townGameMode");
  player.WaitFor("townGameMode");
  StepFor(4s);
  EXPECT_EQ(player.TextOf("gameModeName"), "Gio's Bingo Express");
}

TEST_F(TownScreens, ATradeChangesTheCountWithinItsLimitAndTradesWhatThePlayerCanAfford) {
  OpenMarket();
  inventory->Amount(CurrencyType::Coins) = 350;
  Offer({}, {Stall({Logs(3, 0.8f), Logs(12, 1)})});
  const auto& requests = Record<TownTradeNotify>();
  player.Tap("spotD/tradeNodeButton");
  player.WaitFor("townTrade");
  StepFor(600ms);
  EXPECT_EQ(player.TextOf("offer0/saleTag"), "19% off");
  EXPECT_FALSE(player.Sees("offer1/saleTag"));
  // Two options still make four cards, offer0 to offer3.
  EXPECT_TRUE(player.Sees("offer3"));
  EXPECT_FALSE(player.Sees("offer4"));
  player.Screenshot("town-trade");

  // It opened at its second offer; the first allows three trades.
  const Vector2 middle = player.Find("offers")->ScreenPosition();
  // A drag to the right brings the offer before it to the middle.
  player.Drag(middle, middle + Vector2{300, 0});
  StepFor(800ms);
  EXPECT_EQ(player.TextOf("tradeCount"), "x1");
  player.Tap("increase");
  // One tap goes from 1 up to the limit of 3, and a further tap changes nothing.
  EXPECT_EQ(player.TextOf("tradeCount"), "x3");
  player.Tap("increase");
  EXPECT_EQ(player.TextOf("tradeCount"), "x3");
  // Three trades at 100 * 0.8 = 80 coins make 240, which the 350 coins cover.
  EXPECT_EQ(player.TextOf("offer0/giveAmount"), "240");
  EXPECT_TRUE(player.Find("useTrade")->GetComponent<Button>()->IsInteractable());
  player.Tap("decrease");
  EXPECT_EQ(player.TextOf("tradeCount"), "x1");
  player.Tap("increase");

  player.Tap("useTrade");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(std::tuple(requests[0].NodeId, requests[0].TradeIndex, requests[0].TradeAmount), std::tuple(3, 0, 3));
  // The first request has no answer yet, so a second tap sends nothing.
  player.Tap("useTrade");
  EXPECT_EQ(requests.size(), 1);
  // What is left after the trade, 350 - 240. The test sets it by hand before the answer, which
  // then takes the limit from 3 to 0.
  inventory->Amount(CurrencyType::Coins) = 110;
  Receive(TownMapTradeSync{.Status = TownMapTradeStatus::Success});
  StepFor(2s);

  // Sold out: the button stays off whatever the player holds, and nothing is asked for.
  EXPECT_EQ(player.TextOf("tradeCount"), "x1");
  inventory->Amount(CurrencyType::Coins) = 5000;
  StepFrames(2);
  EXPECT_FALSE(player.Find("useTrade")->GetComponent<Button>()->IsInteractable());
  player.Screenshot("town-trade-soldout");
}

TEST_F(TownScreens, ARefusedTradeSaysWhyAndAReplacedStallReopensItsPopUp) {
  OpenMarket();
  inventory->Amount(CurrencyType::Coins) = 1000;
  Offer({}, {Stall({Logs(5, 0.8f), Logs(5, 0.5f)})});
  player.Tap("spotD/tradeNodeButton");
  player.WaitFor("townTrade");
  StepFor(600ms);
  player.Tap("useTrade");
  Receive(TownMapTradeSync{.Status = TownMapTradeStatus::NotEnoughMoney});
  EXPECT_EQ(player.TextOf("errorToast"), "Error using trade with error code: NotEnoughMoney");
  // Both toasts share one name, so the first must be gone before the next is read.
  player.WaitUntilGone("errorToast");

  Receive(TownMapNewTradeNodeSync{.TradeNode = Stall({Logs(5, 0.8f), Logs(5, 0.7f)})});
  StepFor(500ms);
  EXPECT_EQ(player.TextOf("errorToast"), "This offer has ended.");
  // Unlike the pop-up of a game mode, this one comes back by itself, now with the new stall's
  // offers.
  player.WaitFor("townTrade");
  EXPECT_EQ(player.TextOf("offer1/saleTag"), "30% off");
}

TEST_F(TownScreens, CardPacksHaveTheirPicturesAndAnUnknownPackNone) {
  ExpectError("No sprite path defined for card pack ID 4 in TownMapUiFactory");
  const auto factory = Resolve<Scenes::Clubhouse::Factory::Town::ITownMapUiFactory>();
  std::vector<Sprite> pictures;
  for (const int pack : {1, 2, 3, 4}) {
    // Every pack gets an answer. The unknown one yields an empty sprite, so four answers are
    // awaited.
    factory->LoadCardPackSprite(pack, {Services.get(), [&](Sprite sprite) { pictures.push_back(sprite); }});
  }
  EXPECT_TRUE(StepUntil([&] { return pictures.size() == 4; }));
  // Loads may finish in any order, so the order of the answers is left open.
  EXPECT_THAT(pictures, testing::UnorderedElementsAre(Sprite::Load("CardPackImages/cardpack_basic.png"),
                                                      Sprite::Load("CardPackImages/cardpack_deluxe.png"),
                                                      Sprite::Load("CardPackImages/cardpack_super.png"), Sprite()));
}

TEST_F(TownScreens, SpeakGerman) {
  // The language is set before any view is made, so the texts are built in German from the start.
  Speak("de");
  OpenMarket();
  inventory->Amount(CurrencyType::Coins) = 50;
  // Node 2 takes another mode than in OpenMarket's list order, one without the level 9 lock, so
  // that the tap on spotC opens it.
  Offer({Game(1, Devade), Game(2, Gio)}, {Stall({Logs(3, 0.5f), Logs(12, 0)})});
  StepFor(1500ms);
  EXPECT_EQ(player.TextOf("spotA/gameModeTitle"), "Devades Bingo");
  player.Screenshot("town-market-de");

  player.Tap("spotC/gameModeNodeButton");
  player.WaitFor("townGameMode");
  StepFor(4s);
  EXPECT_EQ(player.TextOf("play"), "Spielen");
  EXPECT_EQ(player.TextOf("ruleWinCondition"), "Das erste Bingo auf einer Karte gewinnt den Preis.");
  player.Screenshot("town-gamemode-de");
  player.Tap("close");
  player.WaitUntilGone("townGameMode");

  player.Tap("spotD/tradeNodeButton");
  player.WaitFor("townTrade");
  StepFor(1s);
  EXPECT_EQ(player.TextOf("offer1/saleTag"), "Gratis!");
  EXPECT_EQ(player.TextOf("offer0/saleTag"), "50 % günstiger");
  player.Screenshot("town-trade-de");
}

}  // namespace
}  // namespace Testing
