/*
 * Registers how the game screen and the settings menu get their views. The screen is created
 * through this object so that its view can be kept, while the menu goes straight to the factory.
 */
#include "game/round/screen/GameUIMapper.h"

#include "framework/core/windows/IWindowRegistration.h"
#include "game/round/GameUIFactory.h"
#include "game/round/screen/GameScreen.h"
#include "game/settingsmenu/GameSettingsMenu.h"

namespace Plumtide::Scenes::Game {

void GameUIMapper::Initialize() {
  _windowRegistration->Register<GameScreenPresenter>(this, &GameUIMapper::CreateGameScreen);
  _windowRegistration->Register<GameSettingsMenuPresenter>(_gameUiFactory.Get(),
                                                           &IGameUIFactory::CreateGameSettingsMenu);
}

Task<Ref<Game::GameScreenView>> GameUIMapper::CreateGameScreen(Ref<Node> parent) {
  const Ref<Game::GameScreenView> view = co_await _gameUiFactory->CreateGameScreenPresenter(parent);
  // A creation that yields no view leaves the one kept before.
  if (view) _gameScreenView = view;
  co_return view;
}

}  // namespace Plumtide::Scenes::Game
