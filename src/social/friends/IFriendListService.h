#pragma once

#include <string>

#include "framework/core/Namespaces.h"

namespace CV::Framework::Friends {

/// What the player can ask of the friend list. The outcomes come as changes of the model and as signals.
class IFriendListService {
 public:
  virtual ~IFriendListService() = default;

  virtual void AddFriend(const std::string& friendName) = 0;
  virtual void AnswerFriendshipRequest(int friendId, bool accept) = 0;
  virtual void RemoveFriend(int friendId) = 0;
  virtual void CancelFriendshipRequest(int friendId) = 0;
  /// Does nothing unless the player is signed in to Facebook.
  virtual void SyncFacebookFriends() = 0;
  /// A SuggestedFriendsResponse follows.
  virtual void RequestSuggestedFriends(int limit) = 0;
};

}  // namespace CV::Framework::Friends
