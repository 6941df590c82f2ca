#include <gmock/gmock.h>

#include "engine/audio/AudioSignals.h"
#include "framework/assets/ComponentFactory.h"
#include "game/StillRound.h"
#include "game/round/GameUIFactory.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/RoundViews.h"
#include "game/round/bags/RewardBagManager.h"
#include "game/round/cards/CardComponentPresenter.h"
#include "game/round/patterns/PatternVisualizerComponentPresenter.h"
#include "support/LogWatch.h"
#include "ui/SharedUiTest.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/ParticleEmitSettings.h"

namespace Plumtide::Scenes::Game {
namespace {

using namespace Testing;
using namespace Services::Game;
using CV::Framework::AssetsManager::IComponentFactory;
using Services::Lobby::CardType;
using testing::ElementsAre;
namespace Rewards = Engine::Audio::Signals::Rewards;

const GamePattern Diagonal{
    .Name = "Diagonal Bingo", .OccurredCellIndexes = {0, 6, 12, 18, 24}, .PatternMask = 0x1041041, .Points = 0};
const GamePattern TopRow{
    .Name = "Horizontal Bingo", .OccurredCellIndexes = {0, 5, 10, 15, 20}, .PatternMask = 0x108421, .Points = 4};
const GamePattern Corners{
    .Name = "Four Queens", .OccurredCellIndexes = {0, 4, 20, 24}, .PatternMask = 0x1100011, .Points = 2};
const GamePattern FullCard{
    .Name = "Full Card Bingo",
    .OccurredCellIndexes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
    .PatternMask = 0x1FFFFFF,
    .Points = 3};

/// A card of the round with the bags and the visualizer of patterns beside it, as the round's screen has them.
class RoundRewards : public SharedUiTest {
 protected:
  RoundRewards() {
    RegisterRoundViews();
    Services->Bind<GameServiceModel>();
    Enter([](Container& scene) { scene.Bind<GameUIFactory>(); });
    game.emplace(*Resolve<GameServiceModel>());

    auto diagonal = std::make_shared<Pattern>();
    diagonal->Layout = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};
    diagonal->IsCallable = true;
    PatternChecker::SetPatterns({diagonal});
    rules->BingoCallConfig.EnableCallButton = true;
    rules->CardPackData.emplace_back();
    for (const auto& type : Enumerators<CardType>) {
      rules->CardPackData[0].CardConfigs[type.Value] = {.MultiplierConsumables = 3, .MultiplierPrizePool = 2};
    }
    for (int cell = 0; cell < CellsPerCard; ++cell) dealt.Numbers.push_back(cell + 1 + ColumnOfCell(cell) * 10);
    dealt.DaubStates[12] = DaubState::Daubed;
  }

  void Deal() {
    GameLoadedSync round;
    round.Cards.push_back(dealt);
    round.Cards.back().CardType = CardType::Gold;
    game->RoundModel.InitializeGame(std::make_shared<Services::GameModes::GameModeEntity>(rules), round);
    const auto factory = Resolve<IComponentFactory>();
    bags = Await(factory->Create<RewardBagManager>("CoreGameUI/GameField/Bags/RewardBags",
                                                   Show("Item { x: 1880; y: 130 }", canvas)));
    Scene::Active()->GetContainer()->BindInstance<IRewardBagManager>(Share(bags.Get()));
    bags->Initialize();
    visualizer = Make<PatternVisualizerComponentPresenter>(
        Await(factory->Create<PatternVisualizerComponentView>("CoreGameUI/GameField/PatternVisualizer", canvas)),
        std::make_shared<PatternVisualizerComponentModel>(), canvas);
    Scene::Active()->GetContainer()->InjectInto(*visualizer);

    const auto slot = Show("Item { x: 560; y: 560; scale: 0.85 }", canvas);
    card = Make<CardComponentPresenter>(
        Await(Resolve<IGameUIFactory>()->CreateCardView(CardType::Gold, slot)),
        std::make_shared<CardComponentModel>(game->Model().GetCard(0), game->Model().DrawnBalls()), visualizer, *game,
        *Resolve<IGameUIFactory>(), *Signals, *Resolve<Generic::IGenericUiFactory>());
    StepFor(3s);
  }

  std::string Total(int currency) { return player.TextOf(fmt::format("bag{}/total", currency)); }

  std::shared_ptr<Services::GameModes::GameModeData> rules = std::make_shared<Services::GameModes::GameModeData>();
  CardData dealt{.DaubStates = std::vector<DaubState>(CellsPerCard)};
  std::optional<StillRound> game;
  Ref<RewardBagManager> bags;
  std::shared_ptr<PatternVisualizerComponentPresenter> visualizer;
  std::shared_ptr<CardComponentPresenter> card;
};

TEST(RewardParticles, FewerFlyThanTheAmountAboveTen) {
  for (const auto& [amount, particles] :
       std::vector<std::pair<int, int>>{{1, 1}, {10, 10}, {12, 12}, {50, 14}, {600, 19}, {10'000, 30}}) {
    EXPECT_EQ(PatternVisualizerComponentView::ParticlesFor(amount), particles) << amount;
  }
}

TEST_F(RoundRewards, BagsAppearWithTheirFirstRewardAndShowTheMultipliedTotal) {
  const auto& coinSounds = Record<Rewards::RewardCoins>();
  const auto& collectibleSounds = Record<Rewards::RewardCollectibles>();
  Deal();
  EXPECT_FALSE(player.Sees("bag2") || player.Sees("multiplier"));

  bags->AddReward(static_cast<int>(CurrencyType::Coins), 2.5f);
  StepFor(200ms);
  EXPECT_EQ(Total(2), "2");
  EXPECT_EQ(player.TextOf("bag2/gain"), "+2");
  bags->AddReward(static_cast<int>(CurrencyType::Coins), 1);
  EXPECT_EQ(Total(2), "4");
  EXPECT_EQ(player.TextOf("bag2/gain"), "+4");
  bags->AddReward(static_cast<int>(CurrencyType::Coins), 6.5f);
  StepFor(2500ms);
  EXPECT_FALSE(player.Sees("bag2/gain"));

  // Rewards without a bag of their own go to the collectibles' bag.
  bags->AddReward(static_cast<int>(CurrencyType::BoltOfCloth), 3);
  EXPECT_EQ(Total(0), "3");
  EXPECT_EQ(coinSounds.size(), 3);
  EXPECT_EQ(collectibleSounds.size(), 1);

  game->RoundModel.CurrentMultiplier = 2;
  bags->ApplyNewRewardMultiplier(2);
  StepFor(200ms);
  EXPECT_EQ(Total(2), "20");
  EXPECT_EQ(player.TextOf("bag2/gain"), "+10");
  EXPECT_TRUE(player.Sees("multiplier"));
  player.Screenshot("reward-bags");

  const auto badge = [&] { return player.WaitFor("multiplier")->Children().back()->Scale().X; };
  for (int i = 0; i < 3; ++i) {
    bags->AddReward(static_cast<int>(CurrencyType::Diamonds), 1);
    StepFor(1s);
    EXPECT_NEAR(badge(), 1.1, 0.01);
  }
  StepFor(1s);
  EXPECT_NEAR(badge(), 1, 0.01);
  EXPECT_EQ(Total(6), "6");
}

TEST_F(RoundRewards, AWonBingoAndTheCollectiblesOfTheCardFlyIntoTheirBags) {
  rules->BingoRewardConfig.BingoPayoutTable = {{1, {CurrencyType::Coins, 100}}, {2, {CurrencyType::Coins, 50}}};
  rules->BingoCallConfig.CallLocksCard = true;
  dealt.Collectibles = {{3, 200}, {8, 200}};
  Deal();
  card->DaubCell(3, DaubedStatus::Success);
  StepFor(150ms);
  player.Screenshot("collectible-flying");
  StepFor(2s);
  EXPECT_EQ(Total(0), "3");

  for (const int cell : Diagonal.OccurredCellIndexes) card->DaubCell(cell, DaubedStatus::Success);
  card->BingoCalled(BingoStatus::Success, {Diagonal, Diagonal}, 1);
  StepFor(300ms);
  player.Screenshot("bingo-payout-flying");
  StepFor(3s);
  // Two patterns from rank 1 pay the first two ranks, on a card that doubles the prize; the locked card gives up
  // its last collectible too.
  EXPECT_EQ(Total(2), "300");
  EXPECT_EQ(Total(0), "6");
  player.Screenshot("bingo-paid");
}

TEST_F(RoundRewards, CombosPlayOneAfterAnotherWithALineAndTheirSupplies) {
  const auto& lines = Record<Signals::Patterns::PatternLineBingo>();
  const auto& queens = Record<Signals::Patterns::PatternFourQueens>();
  Deal();
  for (const int cell : {0, 4, 5, 10, 15, 20, 24}) card->DaubCell(cell, DaubedStatus::Success);
  card->ShowCombo({TopRow, Corners});
  EXPECT_EQ(lines.size(), 1);
  EXPECT_TRUE(queens.empty());
  StepFor(250ms);
  EXPECT_TRUE(player.Sees("PatternLine"));
  player.Screenshot("combo-line");
  StepFor(300ms);
  EXPECT_EQ(queens.size(), 1);
  card->ShowCombo({FullCard});
  StepFor(3s);
  EXPECT_FALSE(player.Sees("PatternLine"));
  EXPECT_EQ(Total(210), "9");
  EXPECT_EQ(lines.size(), 1);
}

TEST_F(RoundRewards, ABingosPatternsFollowEachOtherWithoutLines) {
  const auto& lines = Record<Signals::Patterns::PatternLineBingo>();
  Deal();
  visualizer->VisualizePatterns({TopRow, TopRow, TopRow}, card->View, true);
  EXPECT_EQ(lines.size(), 1);
  StepFor(550ms);
  EXPECT_EQ(lines.size(), 2);
  StepFor(500ms);
  EXPECT_EQ(lines.size(), 3);
  EXPECT_FALSE(player.Sees("PatternLine"));
  EXPECT_EQ(visualizer->GetTimeForPatternAmount(3), 1500ms);
}

}  // namespace
}  // namespace Plumtide::Scenes::Game
