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

namespace Plumtide::Services::Ftue {
namespace {

using namespace Testing;
using Game::BingoStatus;
using Game::DaubedCellInfo;
using Game::DaubedStatus;
using Game::FinishReason;
using Lobby::CardType;
using Lobby::PowerUpType;
using Scenes::Game::DaubState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr std::int64_t WoodenLogId = 91;

/// A round that a test writes: two basic cards numbered 1 to 25 and 26 to 50, cell by cell, and no bots.
struct TestRoundConfig final : FtueBaseGameConfig {
  DESCRIBE_BASES(TestRoundConfig, FtueBaseGameConfig)

  TestRoundConfig() {
    for (const int first : {1, 26}) {
      FtueCardData& card = _cards.emplace_back();
      for (int cell = 0; cell < Scenes::Game::CellsPerCard; ++cell) card.NumberLayout.push_back(first + cell);
    }
    _energyOnDaub = 1;
    _timeBetweenBalls = 1;
    _playerCount = 4;
    _linkedFtueStage = FtueStage::SecondGame;
  }

  void ApplyGameModeChanges(GameModes::GameModeEntity& gameMode) const override {
    gameMode.Data->MaxBingos = 4;
    gameMode.Data->BingoRewardConfig.BingoPayoutTable = {{1, {CurrencyType::Coins, 100}},
                                                         {2, {CurrencyType::Coins, 10}}};
    gameMode.Data->PowerUpConfig.PowerUpEnergyLimit = 5;
    gameMode.Data->PowerUpConfig.PowerUpEnergyCost = 1;
  }

  std::vector<int>& Balls() { return _ballNumbers; }
  std::vector<FtueScriptedPowerUp>& Queue() { return _powerUps; }
  std::vector<FtueBotBingo>& Bots() { return _botBingos; }
  std::vector<FtueCardData>& Deck() { return _cards; }
  int& EnergyOnPatterns() { return _energyOnPattern; }
};

template <class Config>
struct TutorialRound : GameFixture {
  TutorialRound() {
    Services->Bind<FakeAvatars>();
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
    const auto bundle = [&](std::string tag) {
      const std::int64_t id = catalog.Bundle({catalog.Line(ShopCatalog::Kind::PlayMoney, 2, 500)});
      catalog[id].info.tags = std::vector<Nio::Tag>{{.type = 80000, .value = std::move(tag)}};
      return id;
    };
    catalog.Root(CV::Framework::Shop::CategoryType::Rewards,
                 {bundle("FirstCoreGame"), bundle("SecondGame"), bundle("SecondGameVault")});
    Stock(catalog);
    Deliver(CV::Framework::Customization::CollectionInfoPackSync{
        .AllComponents = {{.Id = static_cast<int>(WoodenLogId), .AssetName = "currency_woodenlog"}}});
    Services->Start();
    config = Services->Resolve<Config>();
    results = Services->Resolve<FtueResultService>();
    round = Services->Resolve<FtueGameService>();
  }

  Game::GameServiceModel& Model() { return Get<Game::GameServiceModel>(); }
  DaubState StateOf(int card, int cell) { return *Model().GetCard(card)->GetCell(cell)->DaubState; }
  std::vector<int> Balls() { return Model().DrawnBalls().Items(); }

  /// Each event as a line of text, in order.
  void Watch() {
    FtueGameService& game = *round;
    const auto note = [this](std::string line) { events.push_back(std::move(line)); };
    game.BingoCalled.Subscribe(Services.get(),
                               [=](int card, int, BingoStatus status, const Game::GamePatterns& won, int rank) {
                                 note(fmt::format("called {} {} {} {}", card, status, won.size(), rank));
                               });
    game.ComboMade.Subscribe(Services.get(), [=](int card, int, int points, const Game::GamePatterns&) {
      note(fmt::format("combo {} {}", card, points));
    });
    game.CanMakeBingo.Subscribe(Services.get(), [=](int card, const std::vector<int>& cells) {
      note(fmt::format("can {} {}", card, fmt::join(cells, ",")));
    });
    game.PowerUpEnergyChanged.Subscribe(Services.get(), [=](int energy, std::optional<int>, std::optional<int>) {
      note(fmt::format("energy {}", energy));
    });
    game.PowerUpUsed.Subscribe(Services.get(),
                               [=](const Lobby::PowerUpData& used) { note(fmt::format("used {}", used.Id)); });
    game.PowerUpPlaced.Subscribe(Services.get(), [=](const Lobby::PowerUpData& placed, int card, int cell) {
      note(fmt::format("placed {} {} {}", placed.Id, card, cell));
    });
    game.PowerUpTriggered.Subscribe(
        Services.get(), [=](const Lobby::PowerUpData& triggered, int card, int cell, int reward, int amount) {
          note(fmt::format("triggered {} {} {} {} {}", triggered.Id, card, cell, reward, amount));
        });
    game.PlayerMadeBingo.Subscribe(Services.get(), [=](int rank) { note(fmt::format("rank {}", rank)); });
    game.GameEnded.Subscribe(Services.get(), [=](FinishReason reason) { note(fmt::format("ended {}", reason)); });
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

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
  EXPECT_EQ(StateOf(0, 12), DaubState::Daubed);
  EXPECT_EQ(StateOf(0, 11), DaubState::Undaubed);
  EXPECT_THAT(Model().DaubedCells.Items(), ElementsAre(DaubedCellInfo{0, 12, DaubedStatus::Success}));
  EXPECT_EQ(*Model().CountBingosLeft, 2);
  EXPECT_EQ(*Model().CountPlayers, 7);
  EXPECT_EQ(Model().GameMode(), config->GameMode());
  EXPECT_EQ(Model().GameMode()->Data->ClientConfig->Identifier, "Devade's Bingo");
  EXPECT_EQ((*Model().CurrentPowerUpSet())->PowerUps.at(0).Id, PowerUpType::TripleDaub);
  const Seconds toStart = Model().StartGameTime() - Time::UtcNow();
  EXPECT_NEAR(toStart.count(), 5, 0.1);
  ASSERT_THAT(Get<FakeAvatars>().Requests, SizeIs(1));
  Get<FakeAvatars>().Requests[0].OnLoaded(FakeAvatars::Picture());

  // The results scene initialises the same service again.
  round->Initialize();
  EXPECT_THAT(Get<FakeAvatars>().Requests, SizeIs(1));
  EXPECT_EQ(Model().DaubedCells.Count(), 1);
  EXPECT_TRUE(Balls().empty());
}

TEST_F(FirstRound, ItPlaysAsScriptedFromTheFirstBallToTheDoubleBingo) {
  Deal();
  Watch();
  round->StartGame();
  EXPECT_THAT(Balls(), ElementsAre(21));
  StepFor(4.1s);
  EXPECT_THAT(Balls(), ElementsAre(21, 51, 65));

  // 21, 51 and the free centre make a tiny diagonal; a wrong number charges nothing.
  round->CellDaub(0, 6);
  round->CellDaub(0, 18);
  round->CellDaub(0, 0);
  round->CellDaub(0, 22);
  EXPECT_THAT(TakeEvents(), ElementsAre("energy 1", "energy 2", "combo 0 1", "energy 3"));
  EXPECT_EQ(Model().DaubedCells.Items().at(3), (DaubedCellInfo{0, 0, DaubedStatus::InCorrect}));
  EXPECT_EQ(StateOf(0, 0), DaubState::Undaubed);

  StepFor(4.2s);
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
  EXPECT_THAT(TakeEvents(), ElementsAre("rank 1", "called 0 Success 2 1", "ended AllCardsLocked"));
  EXPECT_THAT(ftue->Claims, ElementsAre("FirstCoreGame"));
  EXPECT_THAT(Model().Bingos().Keys(), ElementsAre(1, 2));
  EXPECT_EQ(Model().Bingos().At(2).UserName, *Get<Profile>().UserName());
  EXPECT_EQ(*Model().CountBingosLeft, 0);
  EXPECT_THAT(results->BingoRanksPerCard(), ElementsAre(ElementsAre(1, 2)));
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

TEST_F(SecondRound, BotsWinOnTheirBallsUntilNoBingoIsLeftAndThePlayerWinsTheVault) {
  Deal();
  Watch();
  Get<FakeAvatars>().Requests.clear();
  round->StartGame();
  StepFor(22 * 6s + 1s);
  ASSERT_THAT(Balls(), SizeIs(23));
  EXPECT_EQ(std::ranges::count(Balls(), 19), 1);
  EXPECT_TRUE(Model().Bingos().IsEmpty());
  StepFor(5.1s);
  ASSERT_EQ(Model().Bingos().Count(), 1);
  EXPECT_EQ(Model().Bingos().At(1).UserName, "Devade");
  EXPECT_EQ(Model().Bingos().At(1).FriendshipLevel, -1);

  ASSERT_TRUE(StepUntil([&] { return !events.empty() && events.back().starts_with("ended"); }, 60s));
  EXPECT_EQ(events.back(), "ended NoBingosLeft");
  EXPECT_THAT(Balls(), SizeIs(29));
  EXPECT_EQ(std::ranges::count(Balls(), 19), 2);
  std::vector<std::string> winners;
  for (int rank = 1; rank <= 8; ++rank) winners.push_back(Model().Bingos().At(rank).UserName);
  EXPECT_THAT(winners,
              ElementsAre("Devade", "Orwin", "Tamsel", "Ilvara", testing::_, testing::_, testing::_, testing::_));
  EXPECT_THAT(std::vector(winners.begin() + 4, winners.begin() + 6), testing::UnorderedElementsAre("Breccan", "Varo"));
  EXPECT_EQ(*Model().CountBingosLeft, 0);
  EXPECT_THAT(ftue->Claims, ElementsAre("SecondGame"));
  // A card that has called no bingo wins the vault.
  const auto vault = std::dynamic_pointer_cast<CV::Framework::Shop::Bundle>(results->ItemPrizeBundle());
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

}  // namespace
}  // namespace Plumtide::Services::Ftue
