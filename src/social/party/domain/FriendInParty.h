#pragma once

#include "protocol/game/FriendType.h"
#include "social/friends/domain/Friend.h"

namespace Plumtide::Services::Friends {
class IFriendServiceModel;
}

namespace Plumtide::Services::Friends::Domain {

enum class InvitationState { Pending, Accepted, Declined };
DESCRIBE_ENUM(InvitationState, Pending, Accepted, Declined)

/// A member of the player's party in the lobby.
class FriendInParty {
 public:
  explicit FriendInParty(FriendPtr member);

  /// A new member for the friend whom the server names so. Null if there is no such friend.
  static std::shared_ptr<FriendInParty> Find(const IFriendServiceModel& friends, std::int64_t id, Nio::FriendType type);

  std::string DisplayName() const { return Friend->DisplayName(); }
  /// An NPC always is; another player must be a confirmed friend, and online.
  bool IsValidToBeInParty() const;

  const FriendPtr Friend;
  const std::int64_t Id;
  const bool IsNpc;
  ReactiveProperty<Domain::InvitationState> InvitationState;
};

using FriendInPartyPtr = std::shared_ptr<FriendInParty>;

}  // namespace Plumtide::Services::Friends::Domain
