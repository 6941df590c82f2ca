/*
 * Declares the mapper that makes the game screen's view for the window system and then hands the
 * same view to others through IGameUIMapper.
 */
#pragma once

#include "game/round/screen/IGameUIMapper.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowRegistration;
}

namespace Plumtide::Scenes::Game {

class IGameUIFactory;

/// Tells the scene's window system how its windows get their views.
class GameUIMapper final : public Object, public IGameUIMapper, public IInitializable {
 public:
  DESCRIBE_BASES(GameUIMapper, IGameUIMapper)

  void Initialize() override;
  // The type is written with its namespace because, inside this class, the bare name means this
  // method.
  Ref<Game::GameScreenView> GameScreenView() const override { return _gameScreenView; }

 private:
  Task<Ref<Game::GameScreenView>> CreateGameScreen(Ref<Node> parent);

  Inject<IGameUIFactory> _gameUiFactory;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
  // Empty until CreateGameScreen has received a view from the factory.
  Ref<Game::GameScreenView> _gameScreenView;
};

}  // namespace Plumtide::Scenes::Game
