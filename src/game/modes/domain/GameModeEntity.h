#pragma once

#include <memory>

#include "game/modes/domain/GameModeData.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Services::GameModes::Domain {

using PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;

/// A game mode as the client holds it.
struct GameModeEntity {
  explicit GameModeEntity(std::shared_ptr<GameModeData> data) : Data(std::move(data)), IsActive(Data->IsLobbyMode) {}

  /// Replaced when the server sends the mode again.
  std::shared_ptr<GameModeData> Data;
  /// The player can enter the mode now.
  ReactiveProperty<bool> IsActive;
};

}  // namespace Plumtide::Services::GameModes::Domain
