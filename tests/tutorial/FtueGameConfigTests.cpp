/*
 * Pins down the data of the two scripted tutorial rounds: the bingo patterns and their placements,
 * the mode that each config builds, and the cards, balls, power-ups and bots. Each test makes its
 * own configs and reads them directly, without playing a round. Cells count down the columns, five
 * to a column, so cell 7 is the third cell of the second column. Power-ups and bots refer to cells
 * and balls by index, so the tests turn the indexes into numbers before they compare.
 */
#include <gmock/gmock.h>

#include "game/round/domain/CardGeometry.h"
#include "tutorial/rounds/FtueGameConfig.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Services::FTUE {
namespace {

using Lobby::Domain::CardType;
using Lobby::Domain::PowerUps::PowerUpType;
using testing::ElementsAre;
using testing::Pair;

int NumberAt(const FtueCardData& card, int cell) { return card.NumberLayout.at(cell); }

TEST(TutorialRoundData, TheModeHasSixteenPatternsAndOnlyTheFirstFiveWinABingo) {
  const auto mode = Make<FtueFirstGameConfig>()->GameMode();
  const auto& patterns = mode->Data->BingoPatternConfig.Patterns;
  ASSERT_EQ(patterns.size(), 16u);
  std::vector<std::string> names;
  for (const auto& pattern : patterns) names.push_back(pattern->Name);
  EXPECT_EQ(std::ranges::count(names, "Diagonal Bingo"), 2);
  EXPECT_EQ(std::ranges::count(names, "Tiny Bingo"), 4);
  EXPECT_EQ(std::ranges::count(names, "Jumping Bingo"), 4);
  EXPECT_EQ(names.back(), "Four Queens");
  // The order of the patterns carries meaning: 0 to 4 can be called as a bingo, while 5 to 15 are
  // found automatically. Index 4 is the odd one, callable but not a possible random bingo. Moving
  // a pattern within the list breaks these checks.
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(patterns[i]->IsCallable, i < 5);
    EXPECT_EQ(patterns[i]->ShouldAutoFind, i >= 5);
    EXPECT_EQ(patterns[i]->PossibleRandomBingo, i < 4);
    EXPECT_FALSE(patterns[i]->ShouldAutoCall);
    EXPECT_EQ(patterns[i]->Points, 1);
  }

  // Where each one fits, by the cells of its first placement and the number of its placements.
  const struct {
    std::size_t Pattern;
    // Left empty for pattern 4, of which only the number of placements is checked.
    std::vector<int> FirstCells;
    // Follows from how far a shape can slide over the five by five grid: the short diagonal 0, 6,
    // 12 fits at 3 by 3 positions, which makes 9, and the two by two block at 4 by 4, which makes
    // 16.
    std::size_t Placements;
  } shapes[] = {{0, {0, 5, 10, 15, 20}, 5},
                {1, {0, 1, 2, 3, 4}, 5},
                {2, {0, 6, 12, 18, 24}, 1},
                {3, {4, 8, 12, 16, 20}, 1},
                {4, {}, 1},
                {5, {0, 6, 12}, 9},
                {9, {0, 10, 20}, 5},
                {11, {0, 12, 24}, 1},
                {13, {1, 5, 6, 7, 11}, 9},
                {14, {0, 1, 5, 6}, 16},
                {15, {0, 4, 20, 24}, 1}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.Pattern);
    const auto& masks = patterns[shape.Pattern]->BitMasks();
    // A wrong count ends the test here, so the first mask is there to be read below.
    ASSERT_EQ(masks.size(), shape.Placements);
    if (!shape.FirstCells.empty()) EXPECT_EQ(Scenes::Game::ConvertBitMaskToIndexes(masks[0]), shape.FirstCells);
  }
}

TEST(TutorialRoundData, EachRoundChangesTheCommonModeInItsOwnWay) {
  const auto first = Make<FtueFirstGameConfig>();
  const auto second = Make<FtueSecondGameConfig>();
  const struct {
    std::shared_ptr<FtueBaseGameConfig> Config;
    int MaxBingos;
    int EnergyCost;
    std::vector<int> Payouts;
  } rounds[] = {{first, 2, 1, {750, 250}}, {second, 8, 5, {1000, 500, 250, 100, 100, 100, 100, 100}}};
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.MaxBingos);
    const auto& mode = *round.Config->GameMode()->Data;
    EXPECT_EQ(mode.Name, "Devade's Bingo");
    EXPECT_TRUE(*round.Config->GameMode()->IsActive);
    EXPECT_EQ(mode.MaxBingos, round.MaxBingos);
    EXPECT_FALSE(mode.BingoCallConfig.FalseBingoCall);
    EXPECT_TRUE(mode.BingoCallConfig.CallLocksCard);
    EXPECT_EQ(mode.PowerUpConfig.PowerUpStartEnergy, 0);
    EXPECT_EQ(mode.PowerUpConfig.PowerUpEnergyLimit, 5);
    EXPECT_EQ(mode.PowerUpConfig.PowerUpEnergyCost, round.EnergyCost);
    std::vector<int> payouts;
    for (const auto& [rank, payout] : mode.BingoRewardConfig.BingoPayoutTable) {
      // The list holds the ranks read so far, so the keys have to run 1, 2, 3 and on without a
      // gap.
      EXPECT_EQ(rank, std::ssize(payouts) + 1);
      EXPECT_EQ(payout.CurrencyType, CurrencyType::Coins);
      payouts.push_back(payout.Amount);
    }
    EXPECT_EQ(payouts, round.Payouts);
    EXPECT_EQ(mode.PowerUpConfig.AvailablePowerUps.size(), 8u);
    ASSERT_EQ(mode.CardPackData.size(), 3u);
    EXPECT_EQ(mode.CardPackData[2].UnlockLevel, 10);
    EXPECT_EQ(mode.CardPackData[1].Prices,
              (std::vector<CurrencyData>{{CurrencyType::Energy, 3}, {CurrencyType::Coins, 1500}}));
  }
  // One correct daub fills the first round's meter by what its triple daub costs.
  EXPECT_EQ(first->GameMode()->Data->PowerUpConfig.PowerUpEnergyCost, first->EnergyOnDaub());

  const auto& cardTypes = FtueBaseGameConfig::DefaultCardConfig();
  for (const auto& [type, multiplier] :
       {std::pair{CardType::Basic, 1}, {CardType::Silver, 2}, {CardType::Gold, 3}, {CardType::Diamond, 5}}) {
    const Lobby::Domain::CardConfig& config = cardTypes.at(type);
    EXPECT_EQ(config.MultiplierCoins, multiplier);
    EXPECT_EQ(config.MultiplierPrizePool, multiplier);
    EXPECT_EQ(config.MultiplierSupplies, multiplier);
  }
}

TEST(TutorialRoundData, EveryConfigBuildsAModeOfItsOwn) {
  const auto lobby = Make<FtueSecondGameConfig>();
  const auto round = Make<FtueSecondGameConfig>();
  // Asked twice, a config hands out the same mode, so a change made through it stays.
  EXPECT_EQ(lobby->GameMode(), lobby->GameMode());
  // Cuts the lobby's mode to one card pack. Were the mode shared between configs, the round's
  // packs would drop from 3 to 1 as well.
  lobby->GameMode()->Data->CardPackData.resize(1);
  EXPECT_EQ(round->GameMode()->Data->CardPackData.size(), 3u);
}

TEST(TutorialRoundData, TheCardsHoldWhatTheScriptsCall) {
  const auto first = Make<FtueFirstGameConfig>();
  ASSERT_EQ(first->Cards().size(), 1u);
  const FtueCardData& card = first->Cards()[0];
  EXPECT_EQ(card.CardType, CardType::Basic);
  // As the round was written, 57 stands in the O column.
  EXPECT_EQ(NumberAt(card, 20), 57);
  // There is only one card in this round, so a scripted ball that is not on it could not be
  // daubed.
  for (const int ball : first->BallNumbers()) EXPECT_THAT(card.NumberLayout, testing::Contains(ball));
  ASSERT_EQ(first->PowerUps().size(), 1u);
  EXPECT_EQ(first->PowerUps()[0].Id, PowerUpType::TripleDaub);
  std::vector<int> tripled;
  // A power-up names cells, not numbers, so each cell is looked up on the card, and the result
  // keeps the script's order.
  for (const FtueCardCell& cell : *first->PowerUps()[0].Cells) tripled.push_back(NumberAt(card, cell.CellIndex));
  EXPECT_THAT(tripled, ElementsAre(25, 50, 70));
  EXPECT_TRUE(first->BotBingos().empty());
  EXPECT_EQ(first->LinkedFtueStage(), FtueStage::FirstCoreGame);

  const auto second = Make<FtueSecondGameConfig>();
  ASSERT_EQ(second->Cards().size(), 2u);
  EXPECT_EQ(second->Cards()[0].CardType, CardType::Gold);
  EXPECT_EQ(second->Cards()[1].CardType, CardType::Silver);
  EXPECT_EQ(NumberAt(second->Cards()[0], 2), 7);
  EXPECT_EQ(NumberAt(second->Cards()[1], 20), 61);
  const auto& balls = second->BallNumbers();
  ASSERT_EQ(balls.size(), 29u);
  // 19 is scripted twice, at positions 3 and 27, so the number alone does not tell which draw is
  // meant.
  EXPECT_EQ(std::ranges::count(balls, 19), 2);
  EXPECT_EQ(balls[3], 19);
  EXPECT_EQ(balls[27], 19);
  std::vector<std::pair<int, std::string>> bots;
  // A bot's win is tied to a position in the list of balls, and the lookup throws if that lies
  // beyond the last one. Moving or inserting a ball therefore shifts the bots' wins too.
  for (const FtueBotBingo& bot : second->BotBingos()) bots.emplace_back(balls.at(bot.BallPosition), bot.Name);
  EXPECT_THAT(bots, ElementsAre(Pair(73, "Devade"), Pair(2, "Orwin"), Pair(27, "Tamsel"), Pair(52, "Ilvara"),
                                Pair(19, "Breccan"), Pair(19, "Varo"), Pair(72, "Emrik"), Pair(72, "xXxQuickDrawxXx")));
  std::vector<PowerUpType> powerUps;
  for (const FtueScriptedPowerUp& powerUp : second->PowerUps()) powerUps.push_back(powerUp.Id);
  EXPECT_THAT(powerUps, ElementsAre(PowerUpType::FreeCoins, PowerUpType::SingleDaub, PowerUpType::FreeCollectibles));
  EXPECT_EQ(second->PlayerCount(), 18);
  EXPECT_EQ(second->TimeBetweenBalls(), 6.0f);
  EXPECT_EQ(second->BotReactionSpeedMax(), 5.0f);
}

}  // namespace
}  // namespace Plumtide::Services::FTUE
