/*
 * Registers the component classes of the round's screen with ViewTypes, one call for each group:
 * overlay, settings menu and countdown, then the rolling counter, then the installer and screen,
 * and last the ball dispenser.
 */
#include "game/round/screen/RoundScreenViews.h"

#include "game/round/dispenser/BallDispenser.h"
#include "game/round/dispenser/BingoBallComponent.h"
#include "game/round/screen/GameInstaller.h"
#include "game/round/screen/GameOverlayComponent.h"
#include "game/round/screen/GameScreen.h"
#include "game/round/screen/RollingCounterComponent.h"
#include "game/round/screen/TimeToStartComponent.h"
#include "game/settingsmenu/GameSettingsMenu.h"
#include "platform/scene/ViewTypes.h"

using Plumtide::Scenes::Game::UI::BallDispenser::BallDispenserComponentView;
using Plumtide::Scenes::Game::UI::BallDispenser::Components::BallDispenserCurveComponent;
using Plumtide::Scenes::Game::UI::BallDispenser::Components::BingoBallComponent;

namespace Plumtide::Scenes::Game {

// Parts have entries of their own beside the view that uses them, as RollingCounterNumberComponent
// has beside RollingCounterComponent. A new component class for this screen belongs in one of
// these lists.
void RegisterRoundScreenViews() {
  ViewTypes::Register<GameOverlayComponent, GameSettingsMenuView, TimeToStartComponent>();
  ViewTypes::Register<RollingCounterComponent, RollingCounterNumberComponent>();
  ViewTypes::Register<GameInstaller, GameScreenView>();
  ViewTypes::Register<BallDispenserComponentView, BallDispenserCurveComponent, BingoBallComponent>();
}

}  // namespace Plumtide::Scenes::Game
