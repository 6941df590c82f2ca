#pragma once

#include "social/friends/IFriendListService.h"
#include "social/friends/domain/Friend.h"

namespace Plumtide::Services::Friends {

/// The friend list, and visits to a friend's clubhouse.
class IPTDFriendService : public virtual CV::Framework::Friends::IFriendListService {
 public:
  /// If the server agrees, a VisitFriendClubhouseSignal follows.
  virtual void VisitFriend(int userId) = 0;
  /// The host of the latest visit, also after it. May be null.
  virtual Domain::FriendPtr GetVisitedFriend() const = 0;
};

}  // namespace Plumtide::Services::Friends
