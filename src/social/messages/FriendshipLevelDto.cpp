/*
 * Reduces a friendship record of the protocol to the three numbers the bus needs, leaving out its
 * own id and friend type.
 */
#include "social/messages/FriendshipLevelDto.h"

#include "protocol/game/FriendshipData.h"

using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::FriendshipLevelDto;

namespace Plumtide::Services::Friends {

FriendshipLevelDto FriendshipLevelOf(const Nio::FriendshipData& data) {
  return {.FriendId = data.friendId, .Experience = data.exp, .LastClaimedLevel = data.lastClaimedLevel};
}

}  // namespace Plumtide::Services::Friends
