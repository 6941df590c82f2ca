#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Game {

class GameScreenView;

/// What the round's window mapper keeps of the windows that it made, for the tutorial that points at them.
class IGameUIMapper {
 public:
  virtual ~IGameUIMapper() = default;
  /// The round screen's view once the window system has made it, else none; the tutorial reaches the cards through it.
  virtual Ref<Game::GameScreenView> GameScreenView() const = 0;
};

}  // namespace Plumtide::Scenes::Game
