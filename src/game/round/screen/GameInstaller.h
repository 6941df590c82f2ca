#pragma once

// The scene of a round: its window system, its factory, and what opens its screen.

#include "engine/core/Bootstrap.h"
#include "platform/scene/Scene.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}
namespace Plumtide::Services::Game {
class IGameService;
}

namespace Plumtide::Scenes::Game {

class GameScreenPresenter;

class GameInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

/// Opens the round's screen as soon as the round service has a round.
class GameBootstrap final : public Engine::Bootstrap {
 public:
  static constexpr int ExecutionOrder = 1000;

  void Initialize() override;
  void Dispose() override;

 private:
  Task<> OpenScreen();

  Inject<Container> _diContainer;
  Inject<Services::Game::IGameService> _gameService;
  Inject<IWindowManager> _windowManager;
  std::shared_ptr<GameScreenPresenter> _gameScreenPresenter;
  bool _isDisposed = false;
};

}  // namespace Plumtide::Scenes::Game
