#include "game/round/screen/GameInstaller.h"

#include "app/toasts/PTDToastInstaller.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "game/round/GameUIFactory.h"
#include "game/round/screen/GameScreen.h"
#include "game/settings/GameSettingsMenu.h"
#include "missions/ui/MissionsInstaller.h"
#include "platform/tasks/Waits.h"
#include "ui/dialogs/DialogInstaller.h"

namespace Plumtide::Scenes::Game {

void GameInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  InstallWindowSystem(container);
  Services::NPC::InstallNpcDialogs(container);
  Generic::Installers::PTDToastInstaller::InstallBindings(container);
  container.Bind<GameUIFactory>().NonLazy();
  container.Bind<GameUIMapper>().NonLazy();
  container.Bind<GameBootstrap>().NonLazy().ExecutionOrder(GameBootstrap::ExecutionOrder);
  InstallDialogs(container);
  if (CV::Framework::FeaturesConfig::MissionsEnabled()) Generic::Missions::BindMissions(container);
}

void GameBootstrap::Initialize() {
  Bootstrap::Initialize();
  OpenScreen();
}

Task<> GameBootstrap::OpenScreen() {
  co_await WaitUntil([this] { return _isDisposed || _gameService->IsInitialized(); });
  if (_isDisposed) co_return;
  auto parameters = std::make_shared<GameScreenModel::Parameters>();
  parameters->BingosLeftCount = &_gameService->Model().CountBingosLeft;
  _gameScreenPresenter = _windowManager->ForceOpen<GameScreenPresenter>(parameters, true);
  _diContainer->BindInstance(_gameScreenPresenter);
}

void GameBootstrap::Dispose() {
  _isDisposed = true;
  if (_gameScreenPresenter) _gameScreenPresenter->Close();
}

void GameUIMapper::Initialize() {
  _windowRegistration->Register<GameScreenPresenter>(this, &GameUIMapper::CreateGameScreen);
  _windowRegistration->Register<GameSettingsMenuPresenter>(_gameUiFactory.Get(),
                                                           &IGameUIFactory::CreateGameSettingsMenu);
}

Task<Ref<Game::GameScreenView>> GameUIMapper::CreateGameScreen(Ref<Node> parent) {
  const Ref<Game::GameScreenView> view = co_await _gameUiFactory->CreateGameScreenPresenter(parent);
  if (view) GameScreenView = view;
  co_return view;
}

}  // namespace Plumtide::Scenes::Game
