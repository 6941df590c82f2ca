/*
 * Feeds server messages to the game service and checks the round's model, its events and the
 * results. `Deliver` plays the server, `Record` collects what the client sends back, and `StepFor`
 * or `StepUntil` lets waits for winners' pictures run out. Most tests begin with `Round()`, whose
 * mode id matches the mode added by the fixture. `GameLoadedSync` opens a round,
 * `UnfinishedGameSync` before it turns the load into a rejoin, and `GameOverSync` closes the round
 * and fills the result service.
 */
#include "game/lobby/messages/LobbySyncs.h"
#include "game/results/ResultService.h"
#include "game/round/BingoWinners.h"
#include "game/round/GameService.h"
#include "game/round/messages/RoundNotifies.h"
#include "support/FakeAvatars.h"
#include "support/GameFixture.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::GameReward;
using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Notify::Game::PerformPowerupNotify;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoRankSync;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::CellDaubedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::ComboMadeSync;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameOverSync;
using Plumtide::PlatformClient::Messages::Sync::Game::OwnBingoCalledSync;
using Plumtide::PlatformClient::Messages::Sync::Game::PowerUpPlacedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::PowerUpPlacedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::PowerUpRewardSync;
using Plumtide::PlatformClient::Messages::Sync::Game::RollNewBallSync;
using Plumtide::PlatformClient::Messages::Sync::Game::UnfinishedGameSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameAboutToStartSync;
using Plumtide::Services::Game::Domain::GamesPlayedData;

namespace Plumtide::Services::Game {
namespace {

using namespace Testing;
using Lobby::Domain::CardType;
using Lobby::Domain::PowerUps::PowerUpData;
using Lobby::Domain::PowerUps::PowerUpType;
using Scenes::Game::Domain::DaubState;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

using GamesPlayed = CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig<GamesPlayedData>;
const std::string AnyBot(FakeAvatars::BotUsername);

// Two cards of 25 cells that all carry the number 1, which is enough because these tests address
// cells by index. Card ids 0 and 1 are therefore the valid ones.
GameLoadedSync Round() {
  const CardData card{.Numbers = std::vector<int>(25, 1), .DaubStates = std::vector<DaubState>(25)};
  return {.GameModeId = 1, .CardPackConfigId = 2, .Cards = {card, card}, .BingoStartAmount = 5};
}

struct GameServiceTest : GameFixture {
  GameServiceTest() {
    Services->Bind<FakeAvatars>();
    Services->Bind<GamesPlayed>();
    Services->Bind<GameServiceModel>();
    Services->Bind<BingoWinners>();
    Services->Bind<GameService>();
    Services->Bind<Plumtide::Game::Results::ResultService>();
    Services->Start();
  }

  IGameService& Game() { return Get<IGameService>(); }
  IGameServiceModel& Model() { return Game().Model(); }
  Plumtide::Game::Results::IResultService& Result() { return Get<Plumtide::Game::Results::IResultService>(); }

  // Member initialisers run before the constructor's body, so the mode exists before the services
  // start. Being a reference, it lets a test change the rules before it delivers a round.
  GameModeData& Mode = AddMode(1);
};

TEST_F(GameServiceTest, ALoadedRoundFillsTheModel) {
  GameLoadedSync round = Round();
  round.PowerUpIds = {1, 5, 6};
  // The index skips the first of the three ids, so the current set holds 5 and 6: DoubleRewards
  // and FreeCoins.
  round.PowerUpIndex = 1;
  round.Cards[0].DaubStates[3] = DaubState::FalseDaub;
  round.Cards[1].DaubStates[2] = DaubState::Daubed;
  round.Cards[1].Collectibles[4] = 210;
  Deliver(round);

  EXPECT_TRUE(Game().IsInitialized());
  EXPECT_EQ(*Model().CountBingosLeft, 5);
  EXPECT_EQ(Model().GetCard(1)->GetCell(4)->CollectibleId, 210);
  EXPECT_THAT((*Model().CurrentPowerUpSet())->PowerUps, ElementsAre(Field(&PowerUpData::Id, PowerUpType::DoubleRewards),
                                                                    Field(&PowerUpData::Id, PowerUpType::FreeCoins)));
  // Daubs that come with the loaded cards are listed too, card by card, and a false daub keeps its
  // status.
  EXPECT_THAT(Model().DaubedCells.Items(),
              ElementsAre(DaubedCellInfo{0, 3, DaubedStatus::FalseDaub}, DaubedCellInfo{1, 2, DaubedStatus::Success}));

  using enum CurrencyType;
  for (const auto& [currency, multiplier] : {std::pair{Coins, 20}, {Supplies, 2}, {TimberPlanks, 3}, {Carps, 3}}) {
    EXPECT_EQ(Game().GetAmountForCardType(CardType::Gold, currency, false), multiplier);
  }
  EXPECT_EQ(Game().GetAmountForCardType(CardType::Gold, Energy, true), 4);
  // Energy has an amount for this card type just when the last argument is true. Otherwise the
  // lookup throws instead of returning zero.
  EXPECT_THROW(Game().GetAmountForCardType(CardType::Gold, Energy, false), std::out_of_range);
}

TEST_F(GameServiceTest, ABallComesOnceAndARejoinKeepsTheCardsAndAddsOnlyTheMissedBalls) {
  Deliver(Round());
  // The second 7 is logged and dropped, so the drawn balls stay free of duplicates.
  for (const int ball : {7, 8, 7}) Deliver(RollNewBallSync{.BallValue = ball});
  EXPECT_THAT(Model().DrawnBalls().Items(), ElementsAre(7, 8));
  EXPECT_TRUE(WasLogged("The ball 7 has been called already"));
  const CardPtr card = Model().GetCard(0);

  // Marks the next load as a rejoin. The cards are then updated in place, which is why `card`,
  // fetched earlier, sees the new daub and the lock, and of the balls 7, 8 and 9 only 9 is added.
  Deliver(UnfinishedGameSync());
  EXPECT_FALSE(Game().IsInitialized());
  GameLoadedSync again = Round();
  again.Balls = {7, 8, 9};
  again.Cards[0].DaubStates[0] = DaubState::Daubed;
  again.Cards[0].IsLocked = true;
  Deliver(again);
  EXPECT_THAT(Model().DrawnBalls().Items(), ElementsAre(7, 8, 9));
  EXPECT_EQ(*card->GetCell(0)->DaubState, DaubState::Daubed);
  EXPECT_TRUE(card->IsLocked());

  // Without that marker the load is a new round: new card objects and no balls.
  Deliver(Round());
  EXPECT_NE(Model().GetCard(0), card);
  EXPECT_TRUE(Model().DrawnBalls().IsEmpty());
}

TEST_F(GameServiceTest, WhatTheRoundDoesNotHaveIsDropped) {
  Deliver(Round());
  int events = 0;
  const auto count = [&] { ++events; };
  Game().BingoCalled.Subscribe(Services.get(), count);
  Game().ComboMade.Subscribe(Services.get(), count);
  Game().PowerUpPlaced.Subscribe(Services.get(), count);
  Game().PowerUpTriggered.Subscribe(Services.get(), count);

  // A cell or ball off the card fails its frame already.
  for (const auto* error :
       {"no card 2", "no card -1", "no card 5", "no card 3", "no power-up with id 9", "unknown game mode 3"}) {
    ExpectError(error);
  }
  // Each message names one thing that the round lacks. Card 2 is the first id past the two cards,
  // and the last message has a power-up id that is unknown. None of them may raise an event or
  // leave a trace in the model.
  Deliver(CellDaubedSync{.CardId = 2});
  Deliver(OwnBingoCalledSync{.CardId = -1});
  Deliver(ComboMadeSync{.CardId = 5, .Patterns = {{.OccurredCellIndexes = {0}}}});
  Deliver(PowerUpPlacedSync{.CardIndex = 3, .PowerUpId = 6});
  Deliver(PowerUpRewardSync{.PowerUpId = 9});
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(Model().DrawnBalls().IsEmpty() && Model().DaubedCells.IsEmpty());

  // The round loaded above was ready, so a load with an unknown mode also takes that state away.
  Deliver(GameLoadedSync{.GameModeId = 3});
  EXPECT_FALSE(Game().IsInitialized());
}

TEST_F(GameServiceTest, ARefusedPowerUpIsRetriedAtTheNextDaubAndNoSooner) {
  const auto& triggers = Record<PerformPowerupNotify>();
  Deliver(Round());
  // A meter that fires whenever it can.
  Game().PowerUpEnergyChanged.Subscribe(Services.get(), [&] { Game().PerformPowerUp(); });
  // Two units of energy are too few for a trigger, although the subscriber above tries at every
  // change.
  Deliver(CellDaubedSync{.PowerUpEnergy = 2});
  EXPECT_THAT(triggers, IsEmpty());
  Deliver(CellDaubedSync{.PowerUpEnergy = 6});
  EXPECT_THAT(triggers, SizeIs(1));
  EXPECT_EQ(Model().PowerUpEnergy(), 3);

  ExpectError("Error triggering power up with error code: NotEnoughEnergy");
  // The refusal must not lead straight to another attempt, even with a subscriber that fires at
  // each energy change. The false daub that follows does not release the retry either, so the
  // count stays at 1.
  Deliver(PowerUpPlacedSync{.Status = PowerUpPlacedStatus::NotEnoughEnergy});
  Deliver(CellDaubedSync{.Status = DaubedStatus::FalseDaub});
  EXPECT_THAT(triggers, SizeIs(1));
  EXPECT_EQ(Model().PowerUpEnergy(), 5);

  // This daub brings no energy, so the 5 units in hand pay for the retry, and 5 - 3 leaves 2.
  Deliver(CellDaubedSync{.PowerUpEnergy = 0});
  EXPECT_THAT(triggers, SizeIs(2));
  EXPECT_EQ(Model().PowerUpEnergy(), 2);
}

TEST_F(GameServiceTest, APowerUpDaubsAtOnceOrWaitsOnItsCell) {
  Deliver(Round());
  std::vector<std::string> events;
  Game().PowerUpUsed.Subscribe(Services.get(), [&] { events.push_back("used"); });
  Game().PowerUpPlaced.Subscribe(Services.get(), [&] { events.push_back("placed"); });
  Game().PowerUpTriggered.Subscribe(Services.get(), [&] { events.push_back("triggered"); });

  // Without a card or cell the power-up takes effect at once: "used" and "triggered" come from
  // this one message. The next one has a cell and gives "used" and "placed", and its "triggered"
  // waits for the reward message.
  Deliver(PowerUpPlacedSync{.CardIndex = -1, .CellIndex = -1, .PowerUpId = 3});
  Deliver(PowerUpPlacedSync{.CardIndex = 1, .CellIndex = 4, .PowerUpId = 5});
  Deliver(PowerUpRewardSync{.PowerUpId = 5, .CardId = 1, .CellId = 4});
  EXPECT_THAT(events, ElementsAre("used", "triggered", "used", "placed", "triggered"));
  EXPECT_EQ(Model().GetCard(1)->GetCell(4)->PowerUpData->value().Id, PowerUpType::DoubleRewards);
  // The multiplier comes from DoubleRewards, which has been triggered by now.
  EXPECT_EQ(*Model().CurrentMultiplier, 2);
}

TEST_F(GameServiceTest, WinnersAreShownWithTheirPicturesOrSoonWithout) {
  MeetNpc(501, "npc_lo");
  GameLoadedSync round = Round();
  round.Winners = {{AnyBot, 1}, {"501", 2, true}, {"Late", 9}};
  Deliver(round);
  const auto& requests = Get<FakeAvatars>().Requests;
  // Only the bot's picture is answered, so two frames later rank 1 is listed alone and the round
  // is still not ready.
  requests.at(0).OnLoaded(FakeAvatars::Picture());
  StepFrames(2);
  EXPECT_THAT(Model().Bingos().Keys(), ElementsAre(1));
  EXPECT_FALSE(Game().IsInitialized());

  // The wait for pictures is bounded: the round becomes ready within 2 seconds even if some never
  // come.
  ASSERT_TRUE(StepUntil([&] { return Game().IsInitialized(); }, 2s));
  EXPECT_EQ(Model().Bingos().At(2).FriendshipLevel, 1);
  // Rank 1 is reported a second time, and the entry stays as it was. The count is 3 = 5 - 2, so
  // neither the repeat nor rank 9 takes anything off.
  Deliver(BingoRankSync{.PlayerName = AnyBot, .BingoRank = 1});
  EXPECT_EQ(Model().Bingos().At(1).UserName, "Bot 1");
  EXPECT_EQ(*Model().CountBingosLeft, 3);

  Deliver(BingoRankSync{.PlayerName = "Slow", .BingoRank = 3});
  StepFor(2s);
  // Request 1 belongs to "Slow", since "501" and "Late" made none. The winner is already listed
  // without a picture, and the late answer fills it into the same entry.
  requests.at(1).OnLoaded(FakeAvatars::Picture());
  EXPECT_TRUE(Model().Bingos().At(3).Avatar->Value());
}

TEST_F(GameServiceTest, AnAwaitedWinnerStaysOutOfTheNextRound) {
  Deliver(Round());
  Deliver(BingoRankSync{.PlayerName = "Slow", .BingoRank = 1});
  Deliver(GameAboutToStartSync());
  Deliver(Round());
  // Long enough for the wait begun in the old round to run out. Had it not been dropped, the
  // winner would turn up in the new round.
  StepFor(2s);
  EXPECT_TRUE(Model().Bingos().IsEmpty());
}

TEST_F(GameServiceTest, TheWinnersFacesStayThroughARejoinAndGoWithTheRoundsEnd) {
  Deliver(Round());
  Deliver(BingoRankSync{.PlayerName = "Stranger", .BingoRank = 1});
  auto& requests = Get<FakeAvatars>().Requests;
  ASSERT_THAT(requests, SizeIs(1));
  requests.front().OnLoaded(FakeAvatars::Picture());
  // The downloader lets go of a request once it has answered it.
  requests.clear();
  ASSERT_TRUE(StepUntil([&] { return Model().Bingos().Count() == 1; }, 1s));
  // A weak pointer, so the test itself does not keep the picture alive and can see when the model
  // lets go of it.
  const std::weak_ptr face = Model().Bingos().At(1).Avatar;

  Deliver(UnfinishedGameSync());
  GameLoadedSync again = Round();
  again.Winners = {{"Stranger", 1}};
  Deliver(again);
  ASSERT_TRUE(StepUntil([&] { return Game().IsInitialized(); }, 1s));
  EXPECT_THAT(requests, IsEmpty());
  // The rejoin reuses the very same avatar object and asks for no download, although the winner is
  // sent again.
  EXPECT_EQ(Model().Bingos().At(1).Avatar, face.lock());

  Deliver(GameOverSync());
  // The end of the round releases the last owner of the picture. A winner reported after that
  // starts no request.
  EXPECT_TRUE(face.expired());
  Deliver(BingoRankSync{.PlayerName = "Late", .BingoRank = 2});
  StepFor(2s);
  EXPECT_THAT(requests, IsEmpty());
}

TEST_F(GameServiceTest, ARoundEndsOnce) {
  Mode.BingoCallConfig.CallLocksCard = true;
  Deliver(Round());
  // One call with two patterns takes two ranks in a row, 4 and 5, both booked on card 1.
  Deliver(OwnBingoCalledSync{.CardId = 1, .BingoRank = 4, .Patterns = {{}, {}}});
  // A false call earns no rank, but under this rule it locks its card just the same, here card 0.
  Deliver(OwnBingoCalledSync{.Status = BingoStatus::FalseBingo});
  EXPECT_TRUE(Model().GetCard(0)->IsLocked());

  int ends = 0;
  Game().GameEnded.Subscribe(Services.get(), [&] { ++ends; });
  Deliver(GameOverSync());
  // The repeated end must neither raise the event nor count the game again.
  Deliver(GameOverSync());
  Deliver(BingoRankSync{.PlayerName = "Late", .BingoRank = 1});
  StepFor(2s);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Get<GamesPlayed>().Data().AmountOfGamesPlayed, 1);
  EXPECT_THAT(Result().BingoRanksPerCard(), ElementsAre(IsEmpty(), ElementsAre(4, 5)));
  EXPECT_TRUE(Model().Bingos().IsEmpty());
}

TEST_F(GameServiceTest, TheResultsSumWhatTheServerPaid) {
  using enum CurrencyType;
  MeetNpc(501, "npc_lo");
  ShopCatalog catalog;
  const auto prize = catalog.Bundle({});
  catalog.Root(CV::Framework::Shop::Data::Raw::CategoryType::Rewards, {prize});
  Stock(catalog);

  // The unknown friend is reported and left out, so 501 is the first of the new friends below.
  ExpectError("non-existing friend with id: 99");
  Deliver(GameOverSync{.Coins = 100,
                       .Energy = 5,
                       .Collectibles = {{{2, 10}, {210, 3}}},
                       .Friends = {{99, 0, 1}, {501, 1000, 1}},
                       .FirstPlaceRewardProductId = prize,
                       .FriendshipRewards = GameReward{.Gems = 10}});
  // Coins are 100 + 10, because collectible 2 counts as coins. Collectible 210 counts as supplies,
  // and the gems of the friendship reward appear as diamonds.
  EXPECT_THAT(Result().Currencies(),
              ElementsAre(Pair(Coins, 110), Pair(Energy, 5), Pair(Supplies, 3), Pair(Diamonds, 10)));
  EXPECT_EQ(Result().ItemPrizeBundle()->Id, prize);
  const Plumtide::Game::Results::FriendsRewardInfo friends = Result().FriendsRewardInfo().value();
  EXPECT_THAT(friends.OldFriendshipLevels, ElementsAre(Field(&Friends::Domain::FriendshipLevel::Level, 1)));
  // The points of this round lift the friend from level 1 to 2, and the old level is kept beside
  // the new one.
  EXPECT_EQ(friends.NewFriends.at(0)->Friendship->Level, 2);

  // A consolation reward replaces everything else: 50 coins and not 150, and no prize although its
  // id is sent. Nothing of the previous result is carried over.
  Deliver(GameOverSync{.Coins = 100, .FirstPlaceRewardProductId = prize, .ConsolationReward = GameReward{.Coins = 50}});
  EXPECT_THAT(Result().Currencies(), ElementsAre(Pair(Coins, 50)));
  EXPECT_FALSE(Result().ItemPrizeBundle() || Result().FriendsRewardInfo());
}

}  // namespace
}  // namespace Plumtide::Services::Game
