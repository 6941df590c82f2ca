/*
 * Binds the game's message handlers by lending one container to the bind function of each area in
 * turn, from the server link and the lobby to the clubhouse rewards. It keeps no state of its own,
 * so handlers of a further area join the set through one more call here.
 */
#include "bootstrap/GameHandlers.h"

#include "app/messages/ServerHandlers.h"
#include "clubhouse/rewards/messages/ClubhouseRewardHandlers.h"
#include "clubhouse/town/messages/TownMapHandlers.h"
#include "game/lobby/messages/LobbyHandlers.h"
#include "game/modes/messages/GameModeHandlers.h"
#include "game/round/messages/RoundHandlers.h"
#include "social/messages/FriendshipHandlers.h"
#include "social/messages/PartyHandlers.h"
#include "tutorial/messages/FtueHandlers.h"

namespace Plumtide {

void BindGameHandlers(Container& container) {
  PlatformClient::BindServerHandlers(container);
  Services::Lobby::BindLobbyHandlers(container);
  Services::Game::BindRoundHandlers(container);
  Services::Friends::BindPartyHandlers(container);
  Services::Friends::BindFriendshipHandlers(container);
  Plumtide::Clubhouse::Town::BindTownMapHandlers(container);
  Services::FTUE::BindFtueHandlers(container);
  Services::GameModes::BindGameModeHandlers(container);
  Services::Clubhouse::BindClubhouseRewardHandlers(container);
}

}  // namespace Plumtide
