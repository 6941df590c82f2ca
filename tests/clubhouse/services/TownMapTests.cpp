/*
 * Drives the town map service with sync messages and reads the model that results from them. The
 * fixture binds the inventory, the profile and the game modes beside the town map, starts them all
 * and keeps the service. A game node names its mode by id, so the node list takes effect only once
 * the modes have come. Trades run the other way: the service sends a request, and the answering
 * message reaches the caller's callback. In the last test a simulation supplies the nodes from its
 * schedule under a pinned clock.
 */
#include <ctime>

#include <gmock/gmock.h>

#include "clubhouse/customization/InventoryManager.h"
#include "clubhouse/customization/InventoryMessages.h"
#include "clubhouse/town/TownMapService.h"
#include "clubhouse/town/TownMapSimulation.h"
#include "game/modes/GameModeService.h"
#include "profile/player/PTDProfileModel.h"
#include "support/Buses.h"
#include "support/FakeInventory.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "ui/currency/CurrencyType.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::GameModes;
using namespace Plumtide::Clubhouse::Town;
using GameNode = Nio::STownMapNodes::GameNode;
using TradeNode = Nio::STownMapNodes::TradeNode;

constexpr int LobbyMode = 1, TownMode = 4;

// Costs are cut to whole units: 3 at 0.95 is 2.85 and costs 2. A cut that would leave nothing
// gives 1 instead, as for 1 at 0.5, while a multiplier of 0 is free. The discount is cut too: 1 -
// 0.8f lies just under 0.2, so it shows as 19 and not 20.
TEST(TownPrices, AreTruncatedInSinglePrecisionAndNeverRoundedDownToNothing) {
  const std::tuple<int, float, int, int> cases[]{
      {100, 0.8f, 80, 19}, {3, 0.95f, 2, 5}, {15, 0.7f, 10, 30}, {1, 0.5f, 1, 50},      {5, -1, 1, 200},
      {9, 0, 0, 100},      {0, 0.6f, 0, 39}, {7, 1, 7, 0},       {100, 1.2f, 120, -20},
  };
  for (const auto& [base, multiplier, cost, discount] : cases) {
    EXPECT_EQ(GetDiscountedCost(base, multiplier), cost) << multiplier;
    EXPECT_EQ(TownNodeTradeOptionData{.CostMultiplier = multiplier}.GetDisplayDiscountPercentage(), discount);
  }
  // A product beyond the range of int stops at the largest int.
  EXPECT_EQ(GetDiscountedCost(5, 1e30f), INT32_MAX);
}

struct TownMap : testing::Test, Buses {
  TownMap() {
    Services->Bind<FakeInventory>();
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    Services->Bind<GameModeService>();
    InstallTownMap(*Services);
    Services->Start();
    town = Services->Resolve<ITownMapService>();
  }

  template <class Sync>
  void Receive(const Sync& sync) {
    static_cast<IMessageSyncSender&>(*Messages).Send(sync);
  }

  // Sends both modes in one list. The simulation test passes another id because its schedule
  // offers that mode, and a node whose mode is unknown gets no entity.
  void ReceiveModes(int townModeId = TownMode) {
    const auto mode = [](int id, std::string name) {
      return std::make_shared<GameModeData>(GameModeData{.Id = id, .Name = name, .Prizes = {{7}}});
    };
    Receive(GameModesSync{.GameModes = {mode(LobbyMode, "Devade's Bingo"), mode(townModeId, "Gio's Bingo Express")}});
  }

  // Times are in milliseconds. A finishAt of 0 takes the node's offer away, which is how the tests
  // end one.
  void Offer(int nodeId, int modeId, std::int64_t finishAt = 9000) {
    Receive(TownMapNewGameNodeSync{.GameNode = {.nodeId = nodeId, .modeId = modeId, .finishAt = finishAt}});
  }

  bool IsActive(int modeId) { return *Services->Resolve<IGameModeService>()->GetGameMode(modeId)->IsActive; }

  // Currency 2 comes out as coins and 105 as wooden logs. One trade costs 100 * 0.8 = 80 coins and
  // gives 3 logs, and the limit allows 10 trades.
  static TradeNode Market() {
    return {.nodeId = 3,
            .finishAt = 9000,
            .tradeOptions = {{{.purchaseLimit = 10,
                               .currencyCost = 2,
                               .costAmount = 100,
                               .generatedCurrency = 105,
                               .generatedAmount = 3,
                               .costMultiplier = 0.8f}}}};
  }

  std::shared_ptr<ITownMapService> town;
};

TEST_F(TownMap, TheListWaitsForTheGameModesAndKeepsTheIdsOfUnusableNodes) {
  ExpectError("Town game mode node couldn't find a game mode with ID 77\nIgnoring node");
  ExpectError("Town trade node received with no trade options\nIgnoring node");
  // Node 2 names a mode that never comes, node 3 has already finished, and trade node 4 has no
  // options. Each keeps its id in the map with a null entity, so code that walks the maps must
  // expect null.
  Receive(TownMapNodesSync{.GameNodes = {{{1, TownMode, 1999, 9999}, {2, 77, 0, 9000}, {3, TownMode, 0, 0}}},
                           .TradeNodes = {{Market(), {.nodeId = 4, .finishAt = 9000}}}});
  StepFrames(3);
  EXPECT_TRUE(town->Model().GameNodes().IsEmpty());

  ReceiveModes();
  StepFrames();
  // Held by reference on purpose: the check after the empty list below reads this same map again.
  const GameNodeMap& games = town->Model().GameNodes();
  EXPECT_THAT(games.Values(), testing::ElementsAre(testing::NotNull(), nullptr, nullptr));
  // Milliseconds are cut to whole seconds, so 1999 becomes 1 and 9999 becomes 9.
  EXPECT_EQ(games.At(1)->Data().StartedAt, 1);
  EXPECT_EQ(games.At(1)->Data().FinishAt, 9);
  EXPECT_EQ(town->Model().TradeNodes().At(4), nullptr);
  const auto& option = town->Model().TradeNodes().At(3)->TradeOptionEntities.at(0);
  EXPECT_EQ(option->Data.CostData, (CurrencyData{CurrencyType::Coins, 80}));
  EXPECT_EQ(option->Data.GeneratedData, (CurrencyData{CurrencyType::WoodenLog, 3}));
  EXPECT_EQ(option->CostData->Cost, 80);

  Receive(TownMapNodesSync{});
  EXPECT_TRUE(games.IsEmpty() && town->Model().TradeNodes().IsEmpty());
}

TEST_F(TownMap, ATownModeIsActiveWhileAnyNodeOffersIt) {
  ReceiveModes();
  Offer(1, TownMode);
  Offer(2, TownMode);
  // Node 1 now offers the lobby mode instead, which leaves node 2 as the last one with the town
  // mode.
  Offer(1, LobbyMode);
  EXPECT_TRUE(IsActive(TownMode));

  Offer(2, TownMode, 0);
  Offer(1, LobbyMode, 0);
  EXPECT_FALSE(IsActive(TownMode));
  // The lobby mode needs no node: it stays active after the last node that offered it has ended.
  EXPECT_TRUE(IsActive(LobbyMode));
}

TEST_F(TownMap, OnlyASuccessfulTradeLowersTheLimitAndEveryAnswerReachesTheCaller) {
  using enum TownMapTradeStatus;
  // The recorder is taken before the first trade, so requests[0] belongs to that trade.
  const auto& requests = Record<TownTradeNotify>();
  Receive(TownMapNewTradeNodeSync{.TradeNode = Market()});
  const auto option = town->Model().TradeNodes().At(3)->TradeOptionEntities.at(0);
  std::vector<TownMapTradeStatus> answers;
  const auto trade = [&](int nodeId, int index, TownMapTradeStatus answer) {
    // The service keeps the callback until an answer comes, so each trade is answered before the
    // next one starts. The amount is 4 throughout.
    town->UseTradeOption(nodeId, index, 4, {Services.get(), [&](auto status) { answers.push_back(status); }});
    Receive(TownMapTradeSync{.Status = answer});
  };

  trade(3, 0, NotEnoughMoney);
  // The stall has one option, so index 1 does not exist, and neither does node 8. Both requests
  // still go out and get their answers, but there is no limit to lower.
  trade(3, 1, Success);
  trade(8, 0, Success);
  EXPECT_EQ(*option->PurchaseLimit, 10);
  trade(3, 0, Success);

  // One successful trade of 4 on the real option: 10 - 4 = 6.
  EXPECT_EQ(*option->PurchaseLimit, 6);
  EXPECT_THAT(answers, testing::ElementsAre(NotEnoughMoney, Success, Success, Success));
  EXPECT_EQ(std::tuple(requests[1].NodeId, requests[1].TradeIndex, requests[1].TradeAmount), std::tuple(3, 1, 4));
}

TEST_F(TownMap, TheSimulationJoinsItsScheduleMidwayAndTakesTurnsUntilItIsDisposed) {
  // 200 seconds after a Monday's local midnight: the first node is 20 seconds into its second entry.
  std::tm monday{.tm_sec = 200, .tm_mday = 13, .tm_year = 2025 - 1900, .tm_isdst = -1};
  // mktime carries the 200 seconds over into 00:03:20 and, with tm_isdst at -1, works out daylight
  // saving itself.
  const std::int64_t start = std::mktime(&monday);
  // The clock starts half a second early, so the single 500 ms frame below lands exactly on start.
  Time::PinUtc(UtcTime(std::chrono::seconds(start)) - 500ms);
  ReceiveModes(2301);
  Services->Bind<CV::Framework::Customization::InventoryManager>();
  Services->Start();
  // The materials that its stalls trade, as the collection pack names them.
  CV::Framework::Customization::CollectionInfoPackSync pack;
  for (const CurrencyType material : {CurrencyType::Supplies, CurrencyType::Balloons, CurrencyType::Carps,
                                      CurrencyType::Toolbox, CurrencyType::Fireworks}) {
    pack.AllComponents.push_back({.Id = static_cast<int>(material), .AssetName = AssetNameOf(material)});
  }
  Receive(pack);
  Services->Bind<TownMapSimulation>();
  Services->Start();
  StepFrames(1, 500ms);

  const TradeNodeMap& trades = town->Model().TradeNodes();
  const auto offerOf = [&](int nodeId) { return trades.At(nodeId)->Data().TradeOptions.at(0).CostMultiplier; };
  // 200 + 280 puts the end of this entry 480 seconds after midnight.
  EXPECT_EQ(town->Model().GameNodes().At(1)->Data().FinishAt, start + 280);
  EXPECT_EQ(trades.At(2)->Data().FinishAt, start + 40);
  EXPECT_EQ(offerOf(1), 0.75f);
  EXPECT_EQ(offerOf(2), 0);

  // Forty seconds bring the clock to the end of trade node 2's entry, so its next offer takes over
  // and runs for 60 seconds, until start + 100.
  StepFor(40s, 1s);
  EXPECT_EQ(offerOf(2), 0.95f);
  EXPECT_EQ(trades.At(2)->Data().FinishAt, start + 100);

  Services->Resolve<TownMapSimulation>()->Dispose();
  StepFor(300s, 1s);
  // The clock has passed the ends of the earlier entries, yet the offer stands, because a disposed
  // simulation sends no more nodes.
  EXPECT_EQ(offerOf(1), 0.75f);
}

}  // namespace
}  // namespace Testing
