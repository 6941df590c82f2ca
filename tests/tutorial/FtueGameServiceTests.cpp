/*
 * Plays the tutorial's rounds against fake avatars and a fake tutorial, and checks the model, the
 * events and the results. The fixture is a template over the round's config, so the same steps run
 * the first round, the second, and small rounds that a test writes itself. A test changes the
 * script if it needs to, deals, starts watching, starts the game, and then steps time so that
 * balls come in between its daubs and calls. Events are kept as lines of text in the order they
 * fire, and taking them empties the list.
 */
#include <gmock/gmock.h>

#include "clubhouse/customization/InventoryManager.h"
#include "clubhouse/customization/InventoryMessages.h"
#include "game/modes/GameModeClientConfig.h"
#include "support/FakeAvatars.h"
#include "support/FakeFtue.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"
#include "tutorial/rounds/FtueGameService.h"
#include "tutorial/rounds/FtueResultService.h"
#include "tutorial/rounds/FtueRoundServices.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Services::FTUE {
namespace {

using namespace Testing;
using Game::DaubedCellInfo;
using Lobby::Domain::CardType;
using Lobby::Domain::PowerUps::PowerUpType;
using Scenes::Game::Domain::DaubState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// One number serves both as the currency's type and as the collectible's id, so the event and the
// winnings can be checked against the same value.
constexpr auto WoodenLogId = static_cast<std::int64_t>(CurrencyType::WoodenLog);

/// A round that a test writes: two basic cards numbered 1 to 25 and 26 to 50, cell by cell, and no bots.
struct TestRoundConfig final : FtueBaseGameConfig {
  DESCRIBE_BASES(TestRoundConfig, FtueBaseGameConfig)

  TestRoundConfig() {
    // The number in a cell is the card's first number plus the cell's index: on card 0 cell 7
    // holds 8, and on card 1 cell 0 holds 26. The tests below rely on this when they pair scripted
    // balls with cells.
    for (const int first : {1, 26}) {
      FtueCardData& card = _cards.emplace_back();
      for (int cell = 0; cell < Scenes::Game::CellsPerCard; ++cell) card.NumberLayout.push_back(first + cell);
    }
    // One correct daub earns 1 energy, which is also the cost of a power-up here, so a single daub
    // is enough to use one.
    _energyOnDaub = 1;
    _timeBetweenBalls = 1;
    _playerCount = 4;
    _linkedFtueStage = FtueStage::SecondGame;
  }

  // Four bingos may be won, but only the first two ranks have a payout.
  void ApplyGameModeChanges(GameModes::Domain::GameModeEntity& gameMode) const override {
    gameMode.Data->MaxBingos = 4;
    gameMode.Data->BingoRewardConfig.BingoPayoutTable = {{1, {CurrencyType::Coins, 100}},
                                                         {2, {CurrencyType::Coins, 10}}};
    gameMode.Data->PowerUpConfig.PowerUpEnergyLimit = 5;
    gameMode.Data->PowerUpConfig.PowerUpEnergyCost = 1;
  }

  // These accessors return references to the base's own fields, so a test writes the script in
  // place. The fields start empty here, apart from the two cards.
  std::vector<int>& Balls() { return _ballNumbers; }
  std::vector<FtueScriptedPowerUp>& Queue() { return _powerUps; }
  std::vector<FtueBotBingo>& Bots() { return _botBingos; }
  std::vector<FtueCardData>& Deck() { return _cards; }
  int& EnergyOnPatterns() { return _energyOnPattern; }
};

// Binds what a tutorial round needs, and keeps hold of the parts that tests look at. The config,
// results and round are null until Deal has resolved them, so Watch and every use of the round
// come after it. Script works earlier, as it resolves the config by itself.
template <class Config>
struct TutorialRound : GameFixture {
  TutorialRound() {
    Services->Bind<FakeAvatars>();
    // Bound as an instance, so that the test reads its claims from the very object the round
    // reports to.
    Services->BindInstance(ftue);
    Services->Bind<CV::Framework::Customization::InventoryManager>();
    Services->Bind<Game::GameServiceModel>();
    Services->Bind<Config>();
    Services->Bind<FtueResultService>();
    Services->Bind<FtueGameService>().NonLazy();
  }

  /// Deals the round, with the wooden logs among the collectibles and the reward bundles in the shop.
  void Deal() {
    ShopCatalog catalog;
    // Each bundle gets its own tag, by which the tests later tell which one the results have
    // picked.
    const auto bundle = [&](std::string tag) {
      const std::int64_t id = catalog.Bundle({catalog.Line(ShopCatalog::Kind::PlayMoney, 2, 500)});
      catalog[id].info.tags = std::vector<Nio::Tag>{{.type = 80000, .value = std::move(tag)}};
      return id;
    };
    catalog.Root(CV::Framework::Shop::Data::Raw::CategoryType::Rewards,
                 {bundle("FirstCoreGame"), bundle("SecondGame"), bundle("SecondGameVault")});
    Stock(catalog);
    Services->Start();
    // Describes the wooden logs as a collectible under the currency's number.
    Deliver(CV::Framework::Customization::CollectionInfoPackSync{
        .AllComponents = {{.Id = static_cast<int>(WoodenLogId), .AssetName = "currency_woodenlog"}}});
    config = Services->Resolve<Config>();
    results = Services->Resolve<FtueResultService>();
    round = Services->Resolve<FtueGameService>();
  }

  /// The script, to be changed before the round is dealt.
  Config& Script() { return *Services->Resolve<Config>(); }
  Game::GameServiceModel& Model() { return Get<Game::GameServiceModel>(); }
  DaubState StateOf(int card, int cell) { return *Model().GetCard(card)->GetCell(cell)->DaubState; }
  std::vector<int> Balls() { return Model().DrawnBalls().Items(); }

  /// Each event as a line of text, in order.
  void Watch() {
    FtueGameService& game = *round;
    // The handlers copy this small function, which holds the fixture's pointer, so all of them
    // append to the one list and the order between different events is kept.
    const auto note = [this](std::string line) { events.push_back(std::move(line)); };
    // For example, "called 0 Success 2 1" is card 0, a successful call, two patterns in it, and
    // rank 1.
    game.BingoCalled.Subscribe(Services.get(), [=](const Game::BingoAnswer& answer) {
      note(
          fmt::format("called {} {} {} {}", answer.CardIndex, answer.Status, answer.Patterns.size(), answer.BingoRank));
    });
    game.ComboMade.Subscribe(Services.get(), [=](const Game::Combo& combo) {
      note(fmt::format("combo {} {}", combo.CardIndex, combo.Points));
    });
    // The cells are those of one complete pattern, such as "can 0 2,7,12,17,22" for the middle row
    // of card 0.
    game.CanMakeBingo.Subscribe(Services.get(), [=](int card, const std::vector<int>& cells) {
      note(fmt::format("can {} {}", card, fmt::join(cells, ",")));
    });
    game.PowerUpEnergyChanged.Subscribe(
        Services.get(), [=](const Game::NewPowerUpEnergy& energy) { note(fmt::format("energy {}", energy.Energy)); });
    game.PowerUpUsed.Subscribe(Services.get(), [=](const Lobby::Domain::PowerUps::PowerUpData& used) {
      note(fmt::format("used {}", used.Id));
    });
    game.PowerUpPlaced.Subscribe(Services.get(), [=](const Game::PlacedPowerUp& placed) {
      note(fmt::format("placed {} {} {}", placed.PowerUp.Id, placed.CardIndex, placed.CellIndex));
    });
    // For example, "triggered FreeCoins 0 1 2 250" is card 0, cell 1, reward id 2 and an amount of
    // 250.
    game.PowerUpTriggered.Subscribe(Services.get(), [=](const Game::TriggeredPowerUp& triggered) {
      note(fmt::format("triggered {} {} {} {} {}", triggered.PowerUp.Id, triggered.CardId, triggered.CellId,
                       triggered.RewardId, triggered.RewardAmount));
    });
    game.PlayerMadeBingo.Subscribe(Services.get(), [=](int rank) { note(fmt::format("rank {}", rank)); });
    game.GameEnded.Subscribe(Services.get(), [=](FinishReason reason) { note(fmt::format("ended {}", reason)); });
  }

  // Hands over the lines and leaves the list empty, so each expectation covers only what has
  // happened since the last one.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  // Initialised here, before the constructor's body runs, which binds it.
  std::shared_ptr<FakeFtue> ftue = std::make_shared<FakeFtue>();
  std::shared_ptr<Config> config;
  std::shared_ptr<FtueResultService> results;
  std::shared_ptr<FtueGameService> round;
  std::vector<std::string> events;
};

using FirstRound = TutorialRound<FtueFirstGameConfig>;
using SecondRound = TutorialRound<FtueSecondGameConfig>;
using TestRound = TutorialRound<TestRoundConfig>;

TEST_F(FirstRound, ItDealsTheScriptedCardOnceAndFillsTheModel) {
  Deal();
  EXPECT_TRUE(round->IsInitialized());
  EXPECT_TRUE(round->IsFirstGame());
  ASSERT_EQ(Model().CountCards(), 1);
  EXPECT_EQ(*Model().GetCard(0)->GetCell(20)->Number, 57);
  // The centre, cell 12, is free: it is daubed from the deal on and stands as the first entry
  // among the daubed cells.
  EXPECT_EQ(StateOf(0, 12), DaubState::Daubed);
  EXPECT_EQ(StateOf(0, 11), DaubState::Undaubed);
  EXPECT_THAT(Model().DaubedCells.Items(), ElementsAre(DaubedCellInfo{0, 12, DaubedStatus::Success}));
  EXPECT_EQ(*Model().CountBingosLeft, 2);
  EXPECT_EQ(*Model().CountPlayers, 7);
  EXPECT_EQ(Model().GameMode(), config->GameMode());
  EXPECT_EQ(Model().GameMode()->Data->ClientConfig->Identifier, "Devade's Bingo");
  EXPECT_EQ((*Model().CurrentPowerUpSet())->PowerUps.at(0).Id, PowerUpType::TripleDaub);
  // The start lies five seconds after the deal, with a tenth of a second allowed for the time that
  // the test itself takes.
  const Seconds toStart = Model().StartGameTime() - Time::UtcNow();
  EXPECT_NEAR(toStart.count(), 5, 0.1);
  ASSERT_THAT(Get<FakeAvatars>().Requests, SizeIs(1));
  Get<FakeAvatars>().Requests[0].OnLoaded(FakeAvatars::Picture());

  // The results scene initialises the same service again.
  round->Initialize();
  // Still one request and one daubed cell: a second deal would have asked for the avatars again
  // and added the centre twice.
  EXPECT_THAT(Get<FakeAvatars>().Requests, SizeIs(1));
  EXPECT_EQ(Model().DaubedCells.Count(), 1);
  EXPECT_TRUE(Balls().empty());
}

TEST_F(FirstRound, ItPlaysAsScriptedFromTheFirstBallToTheDoubleBingo) {
  Deal();
  Watch();
  round->StartGame();
  EXPECT_THAT(Balls(), ElementsAre(21));
  // The first ball comes with the start and the others every two seconds, so 4.1 seconds give the
  // balls at 0, 2 and 4.
  StepFor(4.1s);
  EXPECT_THAT(Balls(), ElementsAre(21, 51, 65));

  // 21, 51 and the free centre make a tiny diagonal; a wrong number charges nothing.
  round->CellDaub(0, 6);
  round->CellDaub(0, 18);
  // The number in cell 0 has not been called yet, so this daub is recorded as incorrect and the
  // cell stays free. The same daub counts further down, once its ball is out.
  round->CellDaub(0, 0);
  round->CellDaub(0, 22);
  EXPECT_THAT(TakeEvents(), ElementsAre("energy 1", "energy 2", "combo 0 1", "energy 3"));
  EXPECT_EQ(Model().DaubedCells.Items().at(3), (DaubedCellInfo{0, 0, DaubedStatus::InCorrect}));
  EXPECT_EQ(StateOf(0, 0), DaubState::Undaubed);

  StepFor(4.2s);
  // Cell 2 completes 2, 12, 22, every other cell of the middle row, and cell 0 then completes the
  // short diagonal 0, 6, 12, so each pays one combo.
  round->CellDaub(0, 2);
  round->CellDaub(0, 0);
  EXPECT_THAT(TakeEvents(), ElementsAre("energy 4", "combo 0 1", "energy 5", "combo 0 1"));
  EXPECT_EQ(Model().PowerUpEnergy(), 5);

  round->PerformPowerUp();
  // Its cells 7 and 17 complete the middle row, and 24 the diagonal; on the way they pay five more combos.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("energy 4", "used TripleDaub", "combo 0 1", "combo 0 2", "can 0 2,7,12,17,22", "combo 0 2",
                          "can 0 2,7,12,17,22", "can 0 0,6,12,18,24", "triggered TripleDaub 0 0 0 0"));
  EXPECT_EQ(Model().DaubedCells.Items().back(), (DaubedCellInfo{0, 24, DaubedStatus::Success, true}));
  // No scripted power-up is left, so neither daubs nor another press change the meter.
  round->PerformPowerUp();
  EXPECT_THAT(TakeEvents(), IsEmpty());

  round->CallBingo(0);
  // One call takes both complete lines, for ranks 1 and 2, and answers with the better rank. That
  // uses up the round's two bingos and locks its only card.
  EXPECT_THAT(TakeEvents(), ElementsAre("rank 1", "called 0 Success 2 1", "ended AllCardsLocked"));
  EXPECT_THAT(ftue->Claims, ElementsAre("FirstCoreGame"));
  EXPECT_THAT(Model().Bingos().Keys(), ElementsAre(1, 2));
  EXPECT_EQ(Model().Bingos().At(2).UserName, *Get<Profile>().UserName());
  EXPECT_EQ(*Model().CountBingosLeft, 0);
  EXPECT_THAT(results->BingoRanksPerCard(), ElementsAre(ElementsAre(1, 2)));
  // The coins are the payouts of both ranks, 750 and 250.
  EXPECT_THAT(results->Currencies(), ElementsAre(Pair(CurrencyType::Supplies, 10), Pair(CurrencyType::Coins, 1000)));
  EXPECT_EQ(results->FtueInstantBundle()->Tags.at(0).Value, "FirstCoreGame");
  EXPECT_EQ(results->ItemPrizeBundle(), nullptr);
  EXPECT_FALSE(results->FriendsRewardInfo());

  const std::size_t called = Balls().size();
  StepFor(10s);
  EXPECT_EQ(Balls().size(), called);
  round->CallBingo(0);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(FirstRound, TheNextBallsTimerIsThereWhenABallComesInAndHoldsTheRoundWhilePaused) {
  Deal();
  // Subscribed before the start, because the first ball is drawn within StartGame. Pausing from
  // inside the handler holds the round only if the timer for the next ball already exists by then;
  // otherwise 51 would come in during the ten seconds.
  Model().DrawnBalls().Added.Subscribe(Services.get(), [this] { round->GameTween.Pause(); });
  round->StartGame();
  StepFor(10s);
  EXPECT_THAT(Balls(), ElementsAre(21));
  round->GameTween.Play();
  StepFor(2.1s);
  EXPECT_THAT(Balls(), ElementsAre(21, 51));
}

TEST_F(FirstRound, ADisposedRoundCallsNoMoreBallsAndClaimsNothing) {
  Deal();
  round->StartGame();
  round->Dispose();
  StepFor(30s);
  EXPECT_THAT(Balls(), ElementsAre(21));
  EXPECT_THAT(ftue->Claims, IsEmpty());
}

TEST_F(FirstRound, TheResultsSceneIsGivenTheRoundsOwnServicesWhichOutliveTheRoundsScene) {
  // The round lives in a child container, as it does in a scene, and the fixture's own round is
  // not dealt.
  const auto roundScene = Make<Container>(Services.get());
  BindFirstGameServices(*roundScene);
  roundScene->Start();
  const auto played = roundScene->Resolve<FtueGameService>();
  const auto won = roundScene->Resolve<FtueResultService>();
  // Nothing but the centre is daubed, so the call is false and locks the only card. That ends the
  // round and makes the claim without any ball being drawn.
  played->CallBingo(0);
  ASSERT_THAT(ftue->Claims, ElementsAre("FirstCoreGame"));

  // Taken while the round's container is still alive; the installer it returns then binds the same
  // services into the results scene's container.
  const SceneInstaller toResults = CarryRoundToResults<FtueFirstGameConfig>(*roundScene);
  const auto roundConfig = roundScene->Resolve<IFtueGameConfig>();
  roundScene->Dispose();
  EXPECT_TRUE(played->IsAlive());
  const auto resultsScene = Make<Container>(Services.get());
  toResults(*resultsScene);
  resultsScene->Start();
  EXPECT_EQ(resultsScene->Resolve<Game::IGameService>(), played);
  EXPECT_EQ(resultsScene->Resolve<Plumtide::Game::Results::IResultService>(), won);
  // Compares addresses, as equal contents would not show that both are the same results.
  EXPECT_EQ(&resultsScene->Resolve<Plumtide::Game::Results::IResultService>()->Currencies(), &won->Currencies());
  EXPECT_NE(resultsScene->Resolve<IFtueGameConfig>(), roundConfig);
  // Initialised again by the results scene, the round deals nothing.
  EXPECT_EQ(Model().CountCards(), 1);
  EXPECT_TRUE(Model().GetCard(0)->IsLocked());
  EXPECT_FALSE(won->FriendsRewardInfo());
  resultsScene->Dispose();
}

TEST_F(SecondRound, BotsWinOnTheirBallsUntilNoBingoIsLeftAndThePlayerWinsTheVault) {
  Deal();
  Watch();
  Get<FakeAvatars>().Requests.clear();
  round->StartGame();
  // With a ball at the start and one every six seconds, the 23rd comes at 132 seconds, one second
  // before this step ends.
  StepFor(22 * 6s + 1s);
  ASSERT_THAT(Balls(), SizeIs(23));
  EXPECT_EQ(std::ranges::count(Balls(), 19), 1);
  EXPECT_TRUE(Model().Bingos().IsEmpty());
  StepFor(5.1s);
  ASSERT_EQ(Model().Bingos().Count(), 1);
  EXPECT_EQ(Model().Bingos().At(1).UserName, "Devade");
  EXPECT_EQ(Model().Bingos().At(1).FriendshipLevel, -1);

  // Stops at the frame in which the round ends, so the last event is the end itself, whatever the
  // bots' delays were.
  ASSERT_TRUE(StepUntil([&] { return !events.empty() && events.back().starts_with("ended"); }, 60s));
  EXPECT_EQ(events.back(), "ended NoBingosLeft");
  EXPECT_THAT(Balls(), SizeIs(29));
  EXPECT_EQ(std::ranges::count(Balls(), 19), 2);
  std::vector<std::string> winners;
  for (int rank = 1; rank <= 8; ++rank) winners.push_back(Model().Bingos().At(rank).UserName);
  EXPECT_THAT(winners,
              ElementsAre("Devade", "Orwin", "Tamsel", "Ilvara", testing::_, testing::_, testing::_, testing::_));
  // Both win on the second 19, so their order between themselves is not fixed. The last two bots
  // share a ball in the same way.
  EXPECT_THAT(std::vector(winners.begin() + 4, winners.begin() + 6), testing::UnorderedElementsAre("Breccan", "Varo"));
  EXPECT_EQ(*Model().CountBingosLeft, 0);
  EXPECT_THAT(ftue->Claims, ElementsAre("SecondGame"));
  // A card that has called no bingo wins the vault.
  const auto vault = std::dynamic_pointer_cast<CV::Framework::Shop::Data::Entities::Bundle>(results->ItemPrizeBundle());
  ASSERT_TRUE(vault);
  EXPECT_EQ(vault->Tags.at(0).Value, "SecondGameVault");
  EXPECT_EQ(results->FtueInstantBundle()->Tags.at(0).Value, "SecondGame");

  // A call after the bots have won every bingo is still judged, but the round does not end twice.
  events.clear();
  round->CallBingo(1);
  EXPECT_THAT(events, ElementsAre("called 1 FalseBingo 0 0"));
  EXPECT_THAT(ftue->Claims, SizeIs(1));
  StepFor(20s);
  EXPECT_THAT(Balls(), SizeIs(29));
}

TEST_F(TestRound, AFalseCallLocksItsCardAndTheLastLockedCardEndsTheRound) {
  Deal();
  Watch();
  round->CallBingo(0);
  round->CellDaub(0, 0);
  EXPECT_THAT(TakeEvents(), ElementsAre("called 0 FalseBingo 0 0"));
  EXPECT_TRUE(Model().GetCard(0)->IsLocked());
  // Two are the free centres of the two cards. A daub on an open card is recorded even when it is
  // wrong, so the count shows that the locked card has ignored this one.
  EXPECT_EQ(Model().DaubedCells.Count(), 2);
  round->CallBingo(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("called 1 FalseBingo 0 0", "ended AllCardsLocked"));
  EXPECT_THAT(ftue->Claims, ElementsAre("SecondGame"));

  // Cards count from 0, so 2 is one past the last. The daub is answered with an error line, not
  // with a throw.
  ExpectError("no card 2");
  round->CellDaub(2, 0);
}

TEST_F(TestRound, OneDaubThatCompletesFiveCombosPaysOnlyThree) {
  // The ring around the centre, and last the cell left of it: two tiny bingos, a flower and two treasuries at once.
  Script().Balls() = {7, 9, 12, 14, 17, 18, 19, 8};
  Deal();
  round->StartGame();
  // With a ball each second from the start on, all eight scripted ones are out by the seventh
  // second.
  StepFor(8s);
  for (const int cell : {6, 8, 11, 13, 16, 17, 18}) round->CellDaub(0, cell);
  // Watching starts only now, so the combos of the first seven daubs are not among the events.
  // There is no energy line either, as the queue of power-ups is empty.
  Watch();
  round->CellDaub(0, 7);
  EXPECT_THAT(TakeEvents(), ElementsAre("combo 0 3"));
}

TEST_F(TestRound, APlacedPowerUpWaitsOnACellThatTheScriptCallsAndActsWhenItIsDaubed) {
  const struct {
    PowerUpType PowerUp;
    std::string Triggered;
    std::int64_t Coins;
    std::int64_t Logs;
  } cases[] = {
      {PowerUpType::FreeCoins, "triggered FreeCoins 0 1 2 250", 250, 0},
      {PowerUpType::FreeCollectibles, fmt::format("triggered FreeCollectibles 0 1 {} 2", WoodenLogId), 0, 2},
      {PowerUpType::DoubleRewards, "triggered DoubleRewards 0 1 0 0", 0, 0},
      {PowerUpType::FreeEnergy, "", 0, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(EnumName(test.PowerUp));
    // A round of its own for each power-up.
    struct Case : TestRound {
      // GoogleTest leaves this method pure virtual, so a fixture that is made by hand inside a
      // test has to define it.
      void TestBody() override {}
    } fixture;
    fixture.Script().Balls() = {1, 2};
    fixture.Script().Queue() = {{.Id = test.PowerUp}};
    fixture.Deal();
    fixture.round->StartGame();
    // Earns the 1 energy that the power-up costs, and takes cell 0 out of the choice, so that only
    // cell 1, with the number 2, is left to place it on.
    fixture.round->CellDaub(0, 0);
    fixture.Watch();
    fixture.round->PerformPowerUp();
    // The one cell whose number the script still calls.
    EXPECT_THAT(fixture.TakeEvents(), ElementsAre("energy 0", fmt::format("used {}", test.PowerUp),
                                                  fmt::format("placed {} 0 1", test.PowerUp)));
    EXPECT_EQ(fixture.Model().GetCard(0)->GetCell(1)->PowerUpData->value().Id, test.PowerUp);
    // Lets the second ball in, without which the daub of cell 1 would be wrong.
    StepFor(1.1s);
    fixture.round->CellDaub(0, 1);
    const auto events = fixture.TakeEvents();
    EXPECT_EQ(std::ranges::count(events, test.Triggered), test.Triggered.empty() ? 0 : 1);
    // Two false calls lock both cards and so end the round, which is when the results are filled.
    fixture.round->CallBingo(0);
    fixture.round->CallBingo(1);
    const auto& won = fixture.results->Currencies();
    EXPECT_EQ(won.contains(CurrencyType::Coins) ? won.at(CurrencyType::Coins) : 0, test.Coins);
    EXPECT_EQ(won.contains(CurrencyType::WoodenLog) ? won.at(CurrencyType::WoodenLog) : 0, test.Logs);
    EXPECT_EQ(*fixture.Model().CurrentMultiplier, test.PowerUp == PowerUpType::DoubleRewards ? 2 : 1);
  }
}

TEST_F(TestRound, AnInstantBingoCompletesALineThroughItsCellAndCallsIt) {
  Script().Balls() = {1, 2};
  Script().Queue() = {{.Id = PowerUpType::InstantBingo}};
  Deal();
  round->StartGame();
  round->CellDaub(0, 0);
  round->PerformPowerUp();
  StepFor(1.1s);
  Watch();
  round->CellDaub(0, 1);
  // The bingo is called without CallBingo. The check is for a superset, as completing the line may
  // raise other events in between.
  EXPECT_THAT(TakeEvents(),
              testing::IsSupersetOf({"rank 1", "called 0 Success 1 1", "triggered InstantBingo 0 1 0 0"}));
  EXPECT_TRUE(Model().GetCard(0)->IsLocked());
  EXPECT_EQ(Model().Bingos().Count(), 1);
  // Card 1 is still open, so the round goes on and the results are empty.
  EXPECT_EQ(results->BingoRanksPerCard().size(), 0u);
}

TEST_F(TestRound, ADaubPowerUpWithoutCellsDaubsThatManyFreeCellsOnEveryOpenCard) {
  Script().Balls() = {1};
  Script().Queue() = {{.Id = PowerUpType::DoubleDaub}};
  Deal();
  round->StartGame();
  // Earns the energy first, since the call on the next line is false and locks card 0 against
  // daubs.
  round->CellDaub(0, 0);
  round->CallBingo(0);
  round->PerformPowerUp();
  std::vector<int> forced;
  for (const DaubedCellInfo& daub : Model().DaubedCells.Items()) {
    if (daub.IsFromPowerUp) forced.push_back(daub.CardId);
  }
  // Two forced daubs, both on card 1: the locked card 0 gets none.
  EXPECT_THAT(forced, ElementsAre(1, 1));
}

TEST_F(TestRound, RandomBallsFollowTheScriptWithoutRepeatsUntilNoneIsLeft) {
  Script().Balls() = {5, 5};
  Deal();
  Watch();
  round->StartGame();
  StepFor(80s);
  std::vector<int> balls = Balls();
  // The script's 5 is drawn twice as written, and after it the 74 other numbers once each, which
  // makes 76.
  ASSERT_EQ(balls.size(), 76u);
  EXPECT_EQ(balls[0], 5);
  EXPECT_EQ(balls[1], 5);
  // Takes away one of the two 5s, so that any equal neighbours after sorting would be a repeat
  // among the random balls.
  balls.erase(balls.begin());
  std::ranges::sort(balls);
  EXPECT_EQ(balls.front(), 1);
  EXPECT_EQ(std::ranges::adjacent_find(balls), balls.end());
  EXPECT_THAT(events, ElementsAre("ended NoBallsLeft"));
}

}  // namespace
}  // namespace Plumtide::Services::FTUE
