#pragma once

#include "platform/reactive/ReactiveDictionary.h"
#include "social/friends/domain/User.h"

namespace CV::Framework::FriendList {

using Friends::UserPtr;
using UserTable = ReactiveDictionary<int, UserPtr>;

/// The friend list as the server has last told it.
class IFriendListServiceModel {
 public:
  virtual ~IFriendListServiceModel() = default;

  virtual const UserTable& Friends() const = 0;
  /// Always ends with a replace event. A user without attributes takes over the stored one's status.
  virtual void AddFriend(UserPtr user) = 0;
  /// Raises no event.
  virtual void UpdatePlaying(int userId, bool playing) = 0;
  virtual void ClearFriends() = 0;
  virtual void RemoveFriend(int id) = 0;
  virtual int GetBuddyLimit() const = 0;
};

}  // namespace CV::Framework::FriendList
