#include "game/round/screen/RoundScreenViews.h"

#include "game/round/screen/GameOverlayComponent.h"
#include "game/round/screen/RollingCounterComponent.h"
#include "game/round/screen/TimeToStartComponent.h"
#include "game/settings/GameSettingsMenu.h"
#include "platform/scene/ViewTypes.h"

namespace Plumtide::Scenes::Game {

void RegisterRoundScreenViews() {
  ViewTypes::Register<GameOverlayComponent, GameSettingsMenuView, TimeToStartComponent>();
  ViewTypes::Register<RollingCounterComponent, RollingCounterNumberComponent>();
}

}  // namespace Plumtide::Scenes::Game
