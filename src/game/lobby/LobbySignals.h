#pragma once

#include "engine/core/SignalWithCallBack.h"

namespace Plumtide::Scenes::Lobby::Signals {

/// Asks for the clubhouse, once the server has been told that the player leaves.
struct LeaveLobbyClicked : Engine::SignalWithCallBack {
  DESCRIBE_BASES(LeaveLobbyClicked, SignalWithCallBack)
};

}  // namespace Plumtide::Scenes::Lobby::Signals
