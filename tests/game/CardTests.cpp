/*
 * Drives card presenters through daubs, bingo calls, power-ups, locks and presses, then judges
 * them by what the player sees and by the rewards recorded. A test first adjusts `rules` and
 * `dealt`, since `Deal` loads the round from them and builds a view, model and presenter for each
 * card type. After that it hands outcomes straight to the presenters with `DaubCell` and
 * `BingoCalled`, as if the server had answered, and steps the clock so that animations and
 * cooldowns can run. The presenters share one round model and one visualizer, so `Rewards` mixes
 * the payouts of all the cards dealt.
 */
#include <gmock/gmock.h>

#include "game/StillRound.h"
#include "game/round/GameUIFactory.h"
#include "game/round/RoundViews.h"
#include "game/round/cards/CardComponentPresenter.h"
#include "game/round/cards/MovingDauberComponent.h"
#include "game/round/domain/GameServiceModel.h"
#include "support/LogWatch.h"
#include "ui/SharedUiTest.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/ParticleEmitSettings.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Scenes::Game::Domain::DaubState;
using Plumtide::Scenes::Game::UI::Card::CardComponentModel;
using Plumtide::Scenes::Game::UI::Card::CardComponentPresenter;
using Plumtide::Scenes::Game::UI::Card::CardCell::ClickableCardCellView;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game {
namespace {

using namespace Testing;
using namespace Services::Game;
using Services::Lobby::Domain::CardType;
using Services::Lobby::Domain::PowerUps::PowerUpType;
using testing::ElementsAre;
using testing::IsEmpty;

// Highlights patterns on the card at once instead of queueing them, and writes rewards down as
// text that a test can compare.
struct RecordingVisualizer final : Object, IPatternVisualizer {
  void VisualizePatterns(std::vector<GamePattern> patterns, Ref<ICardComponentView> card, bool) override {
    for (const GamePattern& pattern : patterns) card->HighlightPattern(pattern, 500ms);
  }
  void AddPattern(GamePattern, Ref<ICardComponentView>) override {}
  // Half a second for any amount, because the loop above starts all the highlights together rather
  // than one after another.
  Seconds GetTimeForPatternAmount(int) const override { return 500ms; }
  void AnimateBagRewards(CurrencyType currency, RewardParticleType, Vector2, int amount, Sprite) override {
    Rewards.push_back(fmt::format("{} {}", amount, currency));
  }
  // This overload leaves no entry, so `Rewards` lists just the payouts that start from a position
  // on the screen.
  void AnimateBagRewards(CurrencyType, Ref<TargetedParticleEmitter>, int, Sprite) override {}

  std::vector<std::string> Rewards;
};

// The mask sets one bit for each cell index: 0x1041041 is bits 0, 6, 12, 18 and 24. The two fields
// have to agree.
const GamePattern Diagonal{
    .Name = "Diagonal Bingo", .OccurredCellIndexes = {0, 6, 12, 18, 24}, .PatternMask = 0x1041041};

class Cards : public SharedUiTest {
 protected:
  // The order matters: `GameServiceModel` has to be bound before it can be resolved for `game`,
  // and `GameUIFactory` belongs to the scene that `Enter` opens. Cell 12, the centre, starts out
  // daubed.
  Cards() {
    RegisterRoundViews();
    Services->Bind<GameServiceModel>();
    Enter([](Container& scene) { scene.Bind<GameUIFactory>(); });
    game.emplace(*Resolve<GameServiceModel>());

    UseDiagonalRules(*rules);
    for (int cell = 0; cell < CellsPerCard; ++cell) dealt.Numbers.push_back(NumberOf(cell));
    dealt.DaubStates[12] = DaubState::Daubed;
  }

  // Gives each row its own offset within the range of its column: rows 0 to 4 add 1, 4, 7, 10 and
  // 13. Cell 7, in column 1 and row 2, gets BallsPerColumn + 7.
  static int NumberOf(int cell) { return ColumnOfCell(cell) * BallsPerColumn + RowOfCell(cell) * 3 + 1; }

  /// Shows the dealt card once for each type, side by side. `card` is the first.
  void Deal(const std::vector<CardType>& types = {CardType::Basic}) {
    GameLoadedSync round;
    // Each card is a copy of `dealt`, so a change to `dealt` after this point reaches no card.
    for (const CardType type : types) round.Cards.emplace_back(dealt).CardType = type;
    game->RoundModel.InitializeGame(std::make_shared<Services::GameModes::Domain::GameModeEntity>(rules), round);
    for (int i = 0; i < std::ssize(types); ++i) {
      // The slots stand 630 apart: the first three lie at x 330, 960 and 1590.
      const auto slot = Show(fmt::format("Item {{ x: {}; y: 540 }}", 330 + i * 630), canvas);
      cards.push_back(Make<CardComponentPresenter>(
          Await(Resolve<IGameUIFactory>()->CreateCardView(types[i], slot)),
          std::make_shared<CardComponentModel>(game->Model().GetCard(i), game->Model().DrawnBalls()), visualizer, *game,
          *Resolve<IGameUIFactory>(), *Signals, *Resolve<Generic::Factories::IGenericUiFactory>()));
    }
    // `types` must not be empty, or there is no first card to take.
    card = cards.front();
    StepFor(3s);
  }

  void DaubDiagonal(CardComponentPresenter& on) {
    for (const int cell : Diagonal.OccurredCellIndexes) on.DaubCell(cell, DaubedStatus::Success);
  }

  void Place(PowerUpType type, int cell) {
    // Writes to the model of card 0, so a power-up can be placed on the first card alone. It is
    // not revealed here: tests call `MakePowerUpVisible` for that.
    game->Model().GetCard(0)->GetCell(cell)->PowerUpData =
        game->RoundModel.GetPowerUpDataFromId(static_cast<int>(type));
    StepFrames(5);
  }

  ClickableCardCellView& Cell(int index) {
    // Throws for an index off the card, and also when the cell's view is not a clickable one.
    return dynamic_cast<ClickableCardCellView&>(*card->View->Cells().at(index));
  }

  std::shared_ptr<GameModeData> rules = std::make_shared<GameModeData>();
  CardData dealt{.DaubStates = std::vector<DaubState>(CellsPerCard)};
  // Optional because it can be built only once the constructor has bound the model that it wraps.
  std::optional<StillRound> game;
  std::shared_ptr<RecordingVisualizer> visualizer = Make<RecordingVisualizer>();
  std::vector<std::shared_ptr<CardComponentPresenter>> cards;
  std::shared_ptr<CardComponentPresenter> card;
};

TEST_F(Cards, ADaubedLineGlowsAndCanBeCalledOnce) {
  using enum CurrencyType;
  // The payouts are keyed by rank. The call below claims three patterns from rank 1 on, so it
  // touches all three entries.
  rules->BingoRewardConfig.BingoPayoutTable = {{1, {None, 5}}, {2, {Coins, 100}}, {3, {Coins, 50}}};
  dealt.Collectibles = {{3, 200}, {16, 200}};
  Deal({CardType::Basic, CardType::Gold, CardType::Silver});
  int calls = 0;
  card->CallBingo.Subscribe(&stage, [&] { ++calls; });
  EXPECT_FALSE(card->View->CallBingoButton()->IsInteractable());
  Place(PowerUpType::DoubleRewards, 9);
  card->MakePowerUpVisible(9);
  DaubDiagonal(*card);
  EXPECT_FALSE(player.Sees("glow"));
  StepFor(1500ms);
  // A diagonal across 5 cells is about 5 * 1.41 = 7.07 cells long, while a glow along a row or
  // column would span about 5. The limit of 7 therefore tells a slanted glow from a straight one.
  EXPECT_GT(player.WaitFor("glow")->Size().X, 7 * Cell(0).GetNode().Size().X);
  cards[1]->View->ShowCellDaubed(7, false);
  cards[1]->DaubCell(7, DaubedStatus::Success);
  StepFor(150ms);
  player.Screenshot("cards");
  player.Tap("card/bingo");
  EXPECT_EQ(calls, 1);

  ExpectError("There are no particles for a payout in None");
  card->BingoCalled(BingoStatus::Success, {Diagonal, Diagonal, Diagonal}, 1);
  StepFor(1500ms);
  // Rank 1 pays in None, which logs the error and adds no reward. Ranks 2 and 3 pay 100 + 50 = 150
  // coins, and the expected 300 is twice that, merged into a single entry.
  EXPECT_THAT(visualizer->Rewards, ElementsAre("300 Coins"));
  EXPECT_EQ(player.TextOf("win"), "MULTI BINGO!");
  EXPECT_FALSE(player.Sees("glow") || card->View->CallBingoButton()->IsInteractable());
  StepFor(3s);
  EXPECT_FALSE(player.Sees("win") || player.Sees("effect"));
}

TEST_F(Cards, ACardTypeThatThePackLacksPaysNothingAndItsBingoGoesOn) {
  rules->BingoRewardConfig.BingoPayoutTable = {{1, {CurrencyType::Coins, 100}}};
  // Has to happen before `Deal`, so that the round is loaded with a pack that does not know the
  // card's type.
  rules->CardPackData[0].CardConfigs.erase(CardType::Gold);
  Deal({CardType::Gold});
  DaubDiagonal(*card);
  StepFor(1500ms);

  ExpectError("has no config for the card type Gold");
  card->BingoCalled(BingoStatus::Success, {Diagonal}, 1);
  StepFor(1500ms);
  EXPECT_THAT(visualizer->Rewards, IsEmpty());
  // The missing config costs the payout but must not stop the celebration. One pattern reads
  // "BINGO!", where several read "MULTI BINGO!".
  EXPECT_EQ(player.TextOf("win"), "BINGO!");
}

TEST_F(Cards, ACallThatLocksTurnsTheCardAndCollectsItsItems) {
  rules->BingoCallConfig.CallLocksCard = true;
  dealt.Collectibles = {{3, 200}};
  Deal({CardType::Diamond, CardType::Gold, CardType::Basic});
  Place(PowerUpType::InstantBingo, 1);
  Place(PowerUpType::FreeCoins, 2);
  for (const int cell : {1, 2}) card->MakePowerUpVisible(cell);
  DaubDiagonal(*card);
  card->BingoCalled(BingoStatus::Success, {Diagonal}, 1);
  cards[1]->BingoCalled(BingoStatus::FalseBingo, {}, 0);
  // Sets the displayed value without a false call. After the 5 seconds below the text still starts
  // with 1:05, which is 65 = 60 + 5, so assigning the value does not start a countdown.
  cards[2]->Model->CooldownSecondsLeft = 65;
  StepFor(5s);
  player.Screenshot("cards-locked");
  EXPECT_THAT(visualizer->Rewards, ElementsAre("3 None"));
  EXPECT_TRUE(player.Sees("cell1/powerUp") && player.Sees("win"));
  // The call button is gone from all three cards: two have had their call, and the third is
  // cooling down.
  EXPECT_FALSE(player.Sees("cell2/powerUp") || player.Sees("bingo") || player.Sees("glow"));
  EXPECT_EQ(player.TextOf("back"), "Well called!");
  EXPECT_THAT(player.TextOf("cooldown"), testing::StartsWith("1:05"));
}

TEST_F(Cards, AFalseCallCostsTimeAndTheFalseDaubs) {
  rules->BingoCallConfig.FalseBingoCall = true;
  rules->BingoCallConfig.FalseBingoCooldown = 2.5f;
  rules->DaubConfig.FalseDaubing = true;
  Deal();
  for (const int cell : {0, 7}) card->DaubCell(cell, DaubedStatus::FalseDaub);
  game->RoundModel.AddNewBall(NumberOf(7));
  game->RoundModel.AddNewBall(NumberOf(8));
  card->BingoCalled(BingoStatus::FalseBingo, {}, 0);
  // The 2.5 seconds of the rules show as 3, since the model counts whole seconds.
  EXPECT_EQ(*card->Model->CooldownSecondsLeft, 3);
  StepFor(2s);
  // A second false call, 2 seconds into the first cooldown, starts the wait anew: 4 seconds after
  // the first call the button is still hidden, and it is back 3 seconds after the second.
  card->BingoCalled(BingoStatus::FalseBingo, {}, 0);
  StepFor(2s);
  EXPECT_FALSE(player.Sees("bingo"));

  StepFor(1s);
  EXPECT_TRUE(player.Sees("bingo") && card->View->CallBingoButton()->IsInteractable());
  EXPECT_EQ(Cell(0).DaubState(), DaubState::Undaubed);
  // When the cooldown ends, false daubs are judged against the balls drawn by then. The ball of
  // cell 7 has come, so its daub turns valid; that of cell 0 has not, so its daub is removed. Cell
  // 8 had its ball but no daub, and nobody daubs it for the player.
  EXPECT_EQ(Cell(7).DaubState(), DaubState::Daubed);
  EXPECT_EQ(Cell(8).DaubState(), DaubState::Undaubed);
}

TEST_F(Cards, AnItemIsCollectedByADaubAndLostByAFalseOne) {
  dealt.Collectibles = {{0, 200}, {1, 200}};
  Deal();
  Place(PowerUpType::FreeCoins, 2);
  card->DaubCell(1, DaubedStatus::FalseDaub);
  // The false daub has already cost this cell its item, so a correct daub afterwards must not
  // bring a reward.
  card->DaubCell(1, DaubedStatus::Success);
  EXPECT_THAT(visualizer->Rewards, IsEmpty());
  for (const int cell : {0, 2}) card->DaubCell(cell, DaubedStatus::Success);
  card->MakePowerUpVisible(2);
  StepFor(1500ms);
  EXPECT_THAT(visualizer->Rewards, ElementsAre("3 None"));
  EXPECT_FALSE(player.Sees("collectible") || player.Sees("powerUp"));
}

TEST_F(Cards, ARestoredFalseDaubCanBeCorrectedAndAWrongTapHoldsTheCellBack) {
  rules->DaubConfig.DaubCorrection = true;
  dealt.DaubStates[0] = DaubState::FalseDaub;
  Deal();
  EXPECT_TRUE(Cell(0).IsInteractable());

  for (const int cell : {5, 10}) card->DaubCell(cell, DaubedStatus::Success);
  card->DaubCell(15, DaubedStatus::FalseDaub);
  card->DaubCell(1, DaubedStatus::InCorrect);
  StepFor(200ms);
  // Tapped wrongly again while still held back. The checks below fall 400 ms and 600 ms after this
  // second tap: the cell is blocked at the first and free at the second.
  card->DaubCell(1, DaubedStatus::InCorrect);
  StepFor(100ms);
  player.Screenshot("cards-wrong-and-false-daubs");
  StepFor(300ms);
  EXPECT_FALSE(Cell(1).IsInteractable());
  StepFor(200ms);
  EXPECT_TRUE(Cell(1).IsInteractable());

  // The player taps the false daubs again, and the server takes them back.
  for (const int cell : {0, 15}) card->DaubCell(cell, DaubedStatus::UnDaub);
  StepFor(300ms);
  player.Screenshot("cards-false-daubs-corrected");
  EXPECT_EQ(Cell(0).DaubState(), DaubState::Undaubed);
  EXPECT_FALSE(player.Sees("card/cell15/dauber"));
  // Cell 10 was daubed correctly, so its dauber has to outlast the correction of its neighbours.
  EXPECT_TRUE(player.Sees("card/cell10/dauber"));
}

TEST_F(Cards, ACardThatWasLockedBeforeARejoinStaysSo) {
  dealt.IsLocked = true;
  Deal();
  EXPECT_TRUE(player.Sees("back"));
  EXPECT_FALSE(player.Sees("bingo"));
}

TEST_F(Cards, ACardStaysPressedUntilItIsReleased) {
  Deal();
  // Cells 0 and 20 lie in the same row of the first and last columns, so their distance shows the
  // scale of the whole card.
  const auto width = [&] { return Cell(20).GetPosition().X - Cell(0).GetPosition().X; };
  const float atRest = width();
  card->View->OnCellButtonPressed();
  StepFor(1s);
  EXPECT_NEAR(width() / atRest, 0.98, 0.005);
  card->View->OnCellButtonReleased();
  StepFor(1s);
  // Press and release without a frame between them: the shrinking must not outlive the release and
  // leave the card small.
  card->View->OnCellButtonPressed();
  card->View->OnCellButtonReleased();
  StepFor(1s);
  EXPECT_NEAR(width(), atRest, 0.001);
}

TEST_F(Cards, ADauberFliesToItsCell) {
  Deal();
  const auto dauber = Await(Resolve<IGameUIFactory>()->CreateMovingDauberComponent(canvas));
  Vector2 arrival;
  // The position is read inside the callback because the dauber is destroyed after its flight, and
  // the wait below ends when the reference turns empty.
  dauber->MoveToTarget(Cell(24).GetPosition(), {&stage, [&] { arrival = dauber->GetNode().Position(); }});
  ASSERT_TRUE(StepUntil([&] { return !dauber; }, 3s));
  EXPECT_NEAR(arrival.X, Cell(24).GetPosition().X, 0.01);
}

}  // namespace
}  // namespace Plumtide::Scenes::Game
