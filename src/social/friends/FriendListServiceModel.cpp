/*
 * Stores friends by user id, merging a new record with the one it replaces, and picks the friend
 * limit from the account's flags.
 */
#include "social/friends/FriendListServiceModel.h"

#include "framework/core/shared/IUserModel.h"

namespace CV::Framework::FriendList::Config {

FriendsConfig::FriendsConfig() {
  Map("BUDDIES_LIMIT_GUEST", BuddyLimitGuest);
  Map("BUDDIES_LIMIT_NONVIP", BuddyLimitNonVip);
  Map("BUDDIES_LIMIT_ASPIRANT", BuddyLimitAspirant);
  Map("BUDDIES_LIMIT_VIP", BuddyLimitVip);
  Map("BUDDIES_LIMIT_SUPERVIP", BuddyLimitSuperVip);
  Map("BUDDIES_LIMIT_ADMIN", BuddyLimitAdmin);
}

// The order decides for accounts with several flags: an admin who is also a VIP gets the admin
// limit.
int FriendsConfig::GetBuddyLimit(const IUserModel& userModel) const {
  if (*userModel.Admin()) return BuddyLimitAdmin;
  if (*userModel.SVip()) return BuddyLimitSuperVip;
  if (*userModel.Vip()) return BuddyLimitVip;
  if (*userModel.Guest()) return BuddyLimitGuest;
  return BuddyLimitNonVip;
}

}  // namespace CV::Framework::FriendList::Config

namespace CV::Framework::FriendList {

// A record without attributes inherits the relationship fields of the stored one: 0 over a stored
// 4 becomes 4, while 2 over 4 stays 2.
void FriendListServiceModel::AddFriend(UserPtr user) {
  if (const UserPtr stored = _friends.GetOrDefault(user->UserId); !stored) {
    _friends.Add(user->UserId, user);
  } else if (user->Attributes == 0 && stored->Attributes != 0) {
    user->Attributes = stored->Attributes;
    user->Outgoing = stored->Outgoing;
    user->AutoAdded = stored->AutoAdded;
    user->New = stored->New;
    user->FriendStatus = stored->FriendStatus;
  }
  _friends.Set(user->UserId, user);
}

void FriendListServiceModel::UpdatePlaying(int userId, bool playing) {
  // Written into the shared user, so its other holders see it; unknown ids are ignored.
  if (const UserPtr user = _friends.GetOrDefault(userId)) user->Playing = playing;
}

}  // namespace CV::Framework::FriendList
