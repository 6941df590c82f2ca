/*
 * Binds the parts of a round's scene into its container and then opens the round's screen. The
 * bootstrap waits for the round service, hands the screen the live count of bingos left, and
 * closes the screen when it is disposed.
 */
#include "game/round/screen/GameInstaller.h"

#include "engine/scenes/SceneComposition.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "game/round/GameUIFactory.h"
#include "game/round/screen/GameScreen.h"
#include "game/round/screen/GameUIMapper.h"
#include "platform/tasks/Waits.h"
#include "ui/dialogs/DialogInstaller.h"

namespace Plumtide::Scenes::Game {

void GameInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  // The townsfolk, the toasts and the missions.
  Engine::SceneComposition::Compose<GameInstaller>(container);
  container.Bind<GameUIFactory>().NonLazy();
  container.Bind<GameUIMapper>().NonLazy();
  container.Bind<GameBootstrap>().NonLazy().ExecutionOrder(GameBootstrap::ExecutionOrder);
  DialogInstaller::InstallBindings(container);
}

void GameBootstrap::Initialize() {
  Bootstrap::Initialize();
  // Not awaited, so Initialize returns while the screen is still to come.
  OpenScreen();
}

Task<> GameBootstrap::OpenScreen() {
  co_await WaitUntil([this] { return _isDisposed || _gameService->IsInitialized(); });
  // Disposal ends the wait too, so a scene left before its round was ready opens no screen.
  if (_isDisposed) co_return;
  auto parameters = std::make_shared<GameScreenModel::Parameters>();
  // The address of the live property, not its value, so that the view can subscribe to it.
  parameters->BingosLeftCount = &_gameService->Model().CountBingosLeft;
  _gameScreenPresenter = _windowManager->ForceOpen<GameScreenPresenter>(parameters, true);
  _diContainer->BindInstance(_gameScreenPresenter);
}

void GameBootstrap::Dispose() {
  _isDisposed = true;
  if (_gameScreenPresenter) _gameScreenPresenter->Close();
}

}  // namespace Plumtide::Scenes::Game
