#pragma once

namespace Plumtide::Scenes::Game {

/// The settings menu of a round and of the lobby, as other features know it: a window that they can tell apart from
/// the others while it is open (a tutorial dialog waits until it is closed).
class IGameSettingsMenuPresenter {
 public:
  virtual ~IGameSettingsMenuPresenter() = default;
};

}  // namespace Plumtide::Scenes::Game
