/*
 * Names the component classes of the round's screen to ViewTypes, grouped by where they appear:
 * the cards, the things that lie on or move to a cell, the reward bags with the pattern
 * visualizer, the power-ups, and the high scores. The one function keeps no state and takes no
 * arguments; the classes are passed purely as template arguments, which is why their headers are
 * included here.
 */
#include "game/round/RoundViews.h"

#include "game/round/bags/RewardBagManager.h"
#include "game/round/cards/CardComponentView.h"
#include "game/round/cards/CellCollectible.h"
#include "game/round/cards/CellEffect.h"
#include "game/round/cards/CellPowerUp.h"
#include "game/round/cards/MovingDauberComponent.h"
#include "game/round/highscores/HighScoreComponentView.h"
#include "game/round/patternvisualizer/PatternVisualizerComponentView.h"
#include "game/round/powerups/MovingPowerUpComponent.h"
#include "game/round/powerups/PowerUpComponentView.h"
#include "game/round/powerups/PowerUpEffectComponent.h"
#include "platform/scene/ViewTypes.h"

using Plumtide::Scenes::Game::UI::Card::CardCell::CardCellView;
using Plumtide::Scenes::Game::UI::Card::CardCell::ClickableCardCellView;
using Plumtide::Scenes::Game::UI::Card::CardCell::Collectible::CollectibleView;
using Plumtide::Scenes::Game::UI::Card::CardCell::Collectible::PowerUpView;
using Plumtide::Scenes::Game::UI::Card::CardCell::Components::MovingDauberComponent;
using Plumtide::Scenes::Game::UI::PatternVisualizer::PatternVisualizerComponentView;

namespace Plumtide::Scenes::Game {

void RegisterRoundViews() {
  // A derived class is listed by itself: ClickableCardCellView stands beside its base
  // CardCellView.
  ViewTypes::Register<CardComponentView, CardCellView, ClickableCardCellView>();
  ViewTypes::Register<CollectibleView, PowerUpView, CellEffect, MovingDauberComponent>();
  ViewTypes::Register<RewardBagManager, RewardBagView, PatternVisualizerComponentView>();
  ViewTypes::Register<PowerUpComponentView, MovingPowerUpComponent, PowerUpEffectComponent,
                      RewardingPowerUpEffectComponent, CollectiblePowerUpEffectComponent,
                      DoubleRewardsPowerUpEffectComponent>();
  ViewTypes::Register<HighScoreComponentView, PlayerPortraitComponent>();
}

}  // namespace Plumtide::Scenes::Game
