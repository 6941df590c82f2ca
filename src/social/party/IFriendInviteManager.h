#pragma once

#include "framework/core/signals/Signal.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/tasks/Task.h"
#include "social/party/domain/FriendInParty.h"

namespace Plumtide::Services::Friends::FriendInvite::Signals {

/// The player has accepted a friend's invitation, and should be taken to the lobby.
struct InviteAcceptedSignal : Signal {
  DESCRIBE_BASES(InviteAcceptedSignal, Signal)
};

}  // namespace Plumtide::Services::Friends::FriendInvite::Signals

namespace Plumtide::Services::Friends::FriendInvite {

/// The party with which the player goes into the next round. It lasts from round to round.
class IFriendInviteManager {
 public:
  virtual ~IFriendInviteManager() = default;

  virtual const ReactiveCollection<Domain::FriendInPartyPtr>& InvitedFriends() const = 0;
  virtual const ReactiveProperty<int>& MaxInvitedFriends() const = 0;
  /// Null unless the player is a guest in somebody's party.
  virtual const ReactiveProperty<UserPtr>& InviterUser() const = 0;

  /// The member leaves once the server has answered.
  virtual void RemoveInvite(std::int64_t userId, bool isNpc) = 0;
  /// A refusal is shown as a toast.
  virtual Task<bool> InviteFriend(std::int64_t userId, bool isNpc) = 0;
  /// Forgets the inviter, and remembers the NPC members for LoadNpcFriends.
  virtual void Reset() = 0;
  /// Drops the first member who has not accepted, without telling the server.
  virtual void CancelPendingInvites() = 0;
  /// Invites the remembered NPCs again, one after another.
  virtual Task<> LoadNpcFriends() = 0;
};

}  // namespace Plumtide::Services::Friends::FriendInvite
