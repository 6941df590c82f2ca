/*
 * Runs the power-up meter of a round on a live scene and checks how it counts energy, fires when
 * full and turns to the next power-up, and how placed power-ups land on cells and pay out. Each
 * test sets `powerUps` and then calls ShowMeter, which deals the round and builds the presenter
 * that the later steps act on. Input reaches the presenter as energy totals or as events raised on
 * the game. Results are read from its model, from recorded signals and from what the player sees.
 * Animations advance as the tests step time, so the waits belong to the checks.
 */
#include <gmock/gmock.h>

#include "game/RoundStage.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/powerups/MovingPowerUpComponent.h"
#include "game/round/powerups/PowerUpComponentPresenter.h"
#include "game/round/powerups/PowerUpEffectComponent.h"

using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game {
namespace {

using Services::Lobby::Domain::PowerUps::PowerUpData;
using Services::Lobby::Domain::PowerUps::PowerUpRarity;
using Services::Lobby::Domain::PowerUps::PowerUpType;
namespace PowerUpSounds = Signals::PowerUps;

/// The round's screen with its meter, at the upper right.
class PowerUpMeter : public RoundRewards {
 protected:
  // Limit and cost are both 3, so a meter that is just full pays for exactly one power-up and is
  // left with 0.
  PowerUpMeter() { rules->PowerUpConfig.PowerUpEnergyLimit = rules->PowerUpConfig.PowerUpEnergyCost = 3; }

  // The start energy must be in the round's model before the meter's own model is built from it.
  // The second stepped at the end gives a meter that starts full the time to fire.
  void ShowMeter(int startEnergy = 0) {
    Deal();
    game->RoundModel.SetPowerUpEnergy(startEnergy);
    const auto view = Await(Resolve<IComponentFactory>()->Create<PowerUpComponentView>(
        "CoreGameUI/GameField/PowerUps/PowerUpMeter", Show("Item { x: 1700; y: 560 }", canvas)));
    meter = Make<PowerUpComponentPresenter>(
        view, std::make_shared<PowerUpComponentModel>(game->Model().PowerUpEnergy(), rules->PowerUpConfig));
    Scene::Active()->GetContainer()->InjectInto(*meter);
    StepFor(1s);
  }

  // The enum's value serves as the id, and the answer is dereferenced unchecked, so the round must
  // know the type.
  PowerUpData Kind(PowerUpType type) { return *game->RoundModel.GetPowerUpDataFromId(static_cast<int>(type)); }
  static TriggeredPowerUp Triggered(const PowerUpData& powerUp) {
    return {.PowerUp = powerUp, .CardId = 0, .CellId = 3, .RewardId = 2, .RewardAmount = 10};
  }
  /// Earned on that cell of the card.
  void Earn(int energy, int cell) {
    // `energy` is the new total, not the amount added. The cell supplies both the start of the
    // flight and the container for its effects.
    const CardCellView& from = *card->View->Cells().at(cell);
    meter->PowerUpEnergyChange(energy, from.GetPosition(), from.EffectsContainer());
  }

  std::shared_ptr<PowerUpComponentPresenter> meter;
};

TEST_F(PowerUpMeter, EnergyFliesInFromTheCellsAndAFullMeterFiresByItself) {
  // Recorded before the meter exists. The references keep filling, so every size below counts from
  // the start of the test.
  const auto& gained = Record<PowerUpSounds::PowerUpEnergyGained>();
  const auto& fired = Record<PowerUpSounds::PowerUpButtonClicked>();
  powerUps = {1, 6};
  ShowMeter();
  EXPECT_EQ(player.TextOf("powerUpMeter/title"), "Single Daub");

  // A rise from 0 to 2 flies as two points with one signal each.
  Earn(2, 7);
  StepFor(300ms);
  player.Screenshot("power-up-energy-flying");
  StepFor(2s);
  EXPECT_EQ(*meter->Model->PowerUpEnergy, 2);
  EXPECT_EQ(gained.size(), 2);
  EXPECT_TRUE(fired.empty());

  // The first point fills the meter. Once the round has spent the cost, the rest of the run counts for nothing.
  Earn(5, 11);
  ASSERT_TRUE(StepUntil([&] { return !fired.empty(); }, 3s));
  EXPECT_EQ(game->PerformedPowerUps, 1);
  EXPECT_EQ(*meter->Model->PowerUpEnergy, 0);
  // Hands the meter the total that is left after the cost. From 2 to 5 would be three points, but
  // only the first is counted, so the signals end at 2 + 1 = 3.
  meter->PowerUpEnergyChange(0);
  StepFor(3s);
  EXPECT_EQ(*meter->Model->PowerUpEnergy, 0);
  EXPECT_EQ(gained.size(), 3);
  EXPECT_EQ(player.TextOf("powerUpMeter/title"), "Single Daub");

  // No run starts from energy that is not above what the meter counts.
  Earn(0, 3);
  StepFor(2s);
  EXPECT_EQ(gained.size(), 3);

  // Firing left the title alone; the meter moves on when a power-up is reported as used. After the
  // second one nothing is left to show, and even a full 3 energy performs no further power-up.
  game->PowerUpUsed.Raise(Kind(PowerUpType::SingleDaub));
  StepFor(1s);
  EXPECT_EQ(player.TextOf("powerUpMeter/title"), "Coin Booster");
  game->PowerUpUsed.Raise(Kind(PowerUpType::FreeCoins));
  StepFor(1s);
  EXPECT_FALSE(player.Sees("powerUpMeter/picture"));
  Earn(3, 7);
  StepFor(2s);
  EXPECT_EQ(game->PerformedPowerUps, 1);
}

TEST_F(PowerUpMeter, AMeterThatStartsFullFiresAtOnceAndNeverGoesBelowNothing) {
  // The limit stays 3, so a start at 3 is full although the cost is 5. Paying would give 3 - 5 =
  // -2, and the model must stop at 0.
  rules->PowerUpConfig.PowerUpEnergyCost = 5;
  powerUps = {8};
  ShowMeter(3);
  EXPECT_EQ(game->PerformedPowerUps, 1);
  EXPECT_EQ(*meter->Model->PowerUpEnergy, 0);
}

TEST_F(PowerUpMeter, EachKindHasItsSoundAndEndsUpAmongThoseThatTookEffect) {
  powerUps = {1};
  ShowMeter();
  const auto& coinBooster = Record<PowerUpSounds::PowerUpCoinBooster>();
  const auto& instantBingo = Record<PowerUpSounds::PowerUpInstantBingo>();
  for (const auto& kind : Enumerators<PowerUpType>) game->PowerUpTriggered.Raise(Triggered(Kind(kind.Value)));
  // The error has to be expected before the raise that causes it. A power-up without a sound is
  // still listed, so the eight kinds and this one make 9.
  ExpectError("No sound found for power up id: 9");
  game->PowerUpTriggered.Raise(Triggered(PowerUpData{.Id = static_cast<PowerUpType>(9)}));
  EXPECT_EQ(coinBooster.size(), 1);
  EXPECT_EQ(instantBingo.size(), 1);
  EXPECT_EQ(meter->Model->OccuredPowerUps.Count(), 9);
}

TEST_F(PowerUpMeter, PlacedPowerUpsFlyToTheirCellsAndPayOutThere) {
  powerUps = {1, 2, 3, 4, 5, 6, 7, 8};
  ShowMeter();
  // Every kind, as the meter shows it.
  for (const auto& kind : Enumerators<PowerUpType>) {
    const auto slot =
        Show(fmt::format("Item {{ x: {}; y: 900; scale: 0.55 }}", 720 + 135 * static_cast<int>(kind.Value)), canvas);
    const auto view = Await(
        Resolve<IComponentFactory>()->Create<PowerUpComponentView>("CoreGameUI/GameField/PowerUps/PowerUpMeter", slot));
    // The remainder gives energies 1, 2, 3, 0 and then the same again, so the row shows each level
    // from empty to the limit.
    auto model = std::make_shared<PowerUpComponentModel>(static_cast<int>(kind.Value) % 4, rules->PowerUpConfig);
    Make<PowerUpComponentPresenter>(view, model);
    model->SetPowerUps(std::make_shared<Services::Lobby::Domain::PowerUps::PowerUpSetData>(
        Services::Lobby::Domain::PowerUps::PowerUpSetData{.PowerUps = {Kind(kind.Value)}}));
  }

  // Each of the eight placed on a cell, the first four still on their way.
  const std::vector<int> cells{1, 3, 5, 9, 15, 17, 21, 23};
  // Cell `cells[i]` gets type i + 1: type 1 goes to cell 1 and type 8 to cell 23. The cells daubed
  // further down come from this list.
  for (int i = 0; i < 8; ++i) {
    const PowerUpData powerUp = Kind(static_cast<PowerUpType>(i + 1));
    game->Model().GetCard(0)->GetCell(cells[i])->PowerUpData = powerUp;
    const auto flying = Await(Resolve<IGameUIFactory>()->CreateMovingPowerUpView(powerUp.Rarity, canvas));
    flying->ApplyModel(Await(Resolve<IGameUIFactory>()->LoadPowerUpSprite(powerUp)));
    flying->GetNode().SetPosition(meter->View->GetNode().Position());
    // A copy for this pass, captured by value, because the callback runs when the flight ends and
    // the loop has moved on by then.
    const int cell = cells[i];
    flying->MoveToTarget(card->View->Cells().at(cell)->GetPosition(),
                         {&stage, [this, cell] { card->MakePowerUpVisible(cell); }});
    // The first four get 2200 ms before the others start. At the screenshot they have had 3200 ms
    // and the last four 1000 ms; the 1200 ms after it bring those to 2200 ms as well.
    if (i == 3) StepFor(2200ms);
  }
  StepFor(1s);
  player.Screenshot("power-ups-placed");
  StepFor(1200ms);
  EXPECT_TRUE(player.Sees("card/cell23/powerUp"));
  EXPECT_FALSE(player.Sees("movingPowerUp"));

  // They pay out where they are daubed.
  const auto effect = [&](PowerUpType type, int cell, CurrencyType reward, int amount) {
    card->DaubCell(cell, DaubedStatus::Success);
    const auto shown =
        Await(Resolve<IGameUIFactory>()->CreatePowerUpEffect(type, card->View->Cells().at(cell)->EffectsContainer()));
    // A kind without an effect of its own gives null, as SingleDaub does below, so the data is set
    // only on a view that exists.
    if (shown) shown->SetData(visualizer, static_cast<int>(reward), amount);
    return shown;
  };
  EXPECT_FALSE(effect(PowerUpType::SingleDaub, 1, CurrencyType::None, 0));
  effect(PowerUpType::InstantBingo, 9, CurrencyType::None, 0);
  effect(PowerUpType::FreeCoins, 17, CurrencyType::Coins, 40);
  effect(PowerUpType::FreeEnergy, 21, CurrencyType::Energy, 5);
  effect(PowerUpType::FreeCollectibles, 23, CurrencyType::BoltOfCloth, 2);
  // Set after the three rewards were started, yet it counts for them: 40 coins end as 80, 5 energy
  // as 10 and 2 cloth as 4.
  game->RoundModel.CurrentMultiplier = 2;
  effect(PowerUpType::DoubleRewards, 15, CurrencyType::None, 0);
  StepFor(400ms);
  player.Screenshot("power-ups-paying");
  StepFor(3s);
  EXPECT_EQ(Total(2), "80");
  EXPECT_EQ(Total(5), "10");
  EXPECT_EQ(Total(0), "4");
  EXPECT_TRUE(player.Sees("rewardBags/multiplier"));
  // The effects must also remove themselves once they have played.
  StepFor(5s);
  EXPECT_FALSE(player.Sees("effect") || player.Sees("doubleRewardsIcon"));
}

}  // namespace
}  // namespace Plumtide::Scenes::Game
