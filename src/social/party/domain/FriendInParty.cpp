/*
 * Wraps a friend, NPC or player, as a party member and tells whether it may join.
 */
#include "social/party/domain/FriendInParty.h"

#include "social/friends/IFriendServiceModel.h"

namespace Plumtide::Services::Friends::Domain {

// The later initializers read the member, since the parameter has been moved from; this needs
// Friend to stay declared first.
FriendInParty::FriendInParty(FriendPtr member)
    : Friend(std::move(member)), Id(Friend->Id()), IsNpc(std::dynamic_pointer_cast<NpcFriend>(Friend) != nullptr) {}

FriendInPartyPtr FriendInParty::Find(const IFriendServiceModel& friends, std::int64_t id, Nio::FriendType type) {
  // Every type other than player is looked up among the NPCs.
  const FriendPtr found = type == Nio::FriendType::player ? FriendPtr(friends.GetUser(id)) : friends.GetNpcFriend(id);
  return found ? std::make_shared<FriendInParty>(found) : nullptr;
}

bool FriendInParty::IsValidToBeInParty() const {
  const auto player = std::dynamic_pointer_cast<RealFriend>(Friend);
  return IsNpc || (player && player->IsOnline() && player->FriendStatus() == FriendStatus::Confirmed);
}

}  // namespace Plumtide::Services::Friends::Domain
