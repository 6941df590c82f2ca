#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Event.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Services::Lobby {

struct ReconnectLobbyData;

/// The player's visit to a lobby, from entering it to the start of the round.
class ILobbyService {
 public:
  virtual ~ILobbyService() = default;

  /// Gives what the player had already chosen, or null for a fresh visit. A negative id asks for no particular mode.
  virtual Task<std::shared_ptr<ReconnectLobbyData>> EnterLobby(std::int64_t selectedGameModeId,
                                                               CancellationToken token) = 0;
  virtual void LeaveMatchmaking() = 0;
  // TODO(lobby): cards, prizes, power-ups and matchmaking

  /// The seconds until the round starts.
  Event<float> GameAboutToStart;
  Event<> MatchmakingLeft;
};

}  // namespace Plumtide::Services::Lobby
