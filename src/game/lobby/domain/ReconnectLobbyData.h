#pragma once

#include <memory>
#include <vector>

#include "game/lobby/domain/CardType.h"

namespace Plumtide::Services::Friends::Domain {
class FriendInParty;
}

namespace Plumtide::Scenes::Lobby::Domain {
class PrizeData;
}  // namespace Plumtide::Scenes::Lobby::Domain

namespace Plumtide::Services::Lobby::Domain {

/// What the player had already chosen in a lobby that is entered again.
struct ReconnectLobbyData {
  std::vector<CardType> CardTypes;
  /// May be null.
  std::shared_ptr<Scenes::Lobby::Domain::PrizeData> Prize;
  std::vector<std::shared_ptr<Services::Friends::Domain::FriendInParty>> Friends;
  /// The player asked for another mode, and the cards held here decided the lobby.
  bool IsOtherModeThanAskedFor = false;
};

}  // namespace Plumtide::Services::Lobby::Domain
