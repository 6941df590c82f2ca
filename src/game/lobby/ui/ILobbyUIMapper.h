#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Scenes::Lobby {

class LobbyScreenView;

/// What the lobby's window mapper keeps of the windows that it made, for the tutorial that points at them.
class ILobbyUIMapper {
 public:
  virtual ~ILobbyUIMapper() = default;
  /// The lobby screen's view once the window system has made it, else none.
  virtual Ref<Lobby::LobbyScreenView> LobbyScreenView() const = 0;
};

}  // namespace Plumtide::Scenes::Lobby
