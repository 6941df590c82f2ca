/*
 * Checks how rewards reach the bags beside a card, whether added directly, paid for a bingo, given
 * up by collectibles or earned with combos. The fixture's tests set the rules and the dealt card,
 * call Deal(), act on the bags, the card or the visualizer, then step the time and read the totals
 * from the screen. Signals are recorded before the action, and the recorded list grows as they
 * fire. Step lengths matter, since several checks catch an animation halfway.
 */
#include <gmock/gmock.h>

#include "engine/audiosignals/AudioSignals.h"
#include "game/RoundStage.h"
#include "game/round/RoundAudioSignals.h"

using Plumtide::PlatformClient::Messages::Sync::Game::BingoStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Scenes::Game::UI::PatternVisualizer::PatternVisualizerComponentView;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game {
namespace {

using testing::ElementsAre;
namespace Rewards = Engine::Audio::Signals::Rewards;

// Cells are counted down the columns, five to a column, and bit n of the mask stands for cell n:
// 0, 6, 12, 18 and 24 give 0x1041041. The index list and the mask have to change together.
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

// In these samples amounts up to 12 get one particle each, while 50 gets 14 and 10,000 gets 30.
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
  // The sum is kept unrounded and a half goes to the even number: 2.5 shows 2, then 2.5 + 1 = 3.5
  // shows 4. Rounding each reward first would show 3. The gain is still up after 200 ms, so it
  // grows along with the total.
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
  // A new multiplier also covers what the bag already holds: 2.5 + 1 + 6.5 = 10 becomes 20, with
  // the 10 shown as gain. Later rewards are multiplied too, so three diamonds end at 6.
  bags->ApplyNewRewardMultiplier(2);
  StepFor(200ms);
  EXPECT_EQ(Total(2), "20");
  EXPECT_EQ(player.TextOf("bag2/gain"), "+10");
  EXPECT_TRUE(player.Sees("multiplier"));
  player.Screenshot("reward-bags");

  // The badge is the multiplier's last child. It is still at 1.1 a second after each reward and
  // back at 1 after one more second without any.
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
  // The prize is (100 + 50) * 2 = 300 by the gold card's multiplier. A collectible counts three on
  // this card, so cell 3 brings 3, and cell 8, which is never daubed, brings the bag to 6 once the
  // card locks.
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
  // The first combo starts within the call and the second waits its turn. A combo handed in while
  // another plays joins the queue, and the points add up to 4 + 2 + 3 = 9.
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
  // Patterns start at 0, 500 and 1000 ms, so the checks at 550 and 1050 ms fall just behind a
  // start. Three of them take 3 * 500 = 1500 ms.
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
