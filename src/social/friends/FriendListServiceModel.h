/*
 * Declares the table of friends keyed by user id, and the configured limits on its size per class
 * of account. The limit is worked out from the user's flags on each call, so a change of class
 * counts from the next one.
 */
#pragma once

#include "framework/config/params/Config.h"
#include "platform/container/Inject.h"
#include "social/friends/IFriendListServiceModel.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User

namespace CV::Framework::FriendList::Config {

/// How many friends each class of account may have.
struct FriendsConfig final : Configs::Configs::Config {
  DESCRIBE_BASES(FriendsConfig, Configs::Configs::Config)

  FriendsConfig();

  int GetBuddyLimit(const IUserModel& userModel) const;

  int BuddyLimitGuest = 0;
  int BuddyLimitNonVip = 0;
  int BuddyLimitAspirant = 0;
  int BuddyLimitVip = 0;
  int BuddyLimitSuperVip = 0;
  int BuddyLimitAdmin = 0;
};

}  // namespace CV::Framework::FriendList::Config

namespace CV::Framework::FriendList {

class FriendListServiceModel : public Object, public virtual IFriendListServiceModel {
 public:
  DESCRIBE_BASES(FriendListServiceModel, IFriendListServiceModel)

  const UserTable& Friends() const override { return _friends; }
  // May fill in fields of the passed user from the stored record, so the caller's object can
  // change.
  void AddFriend(UserPtr user) override;
  // Changes the stored user without replacing its table entry, unlike AddFriend.
  void UpdatePlaying(int userId, bool playing) override;
  void ClearFriends() override { _friends.Clear(); }
  void RemoveFriend(int id) override { _friends.Remove(id); }
  int GetBuddyLimit() const override { return _config->GetBuddyLimit(*_userModel); }

 private:
  Inject<Config::FriendsConfig> _config;
  Inject<IUserModel> _userModel;
  UserTable _friends;
};

}  // namespace CV::Framework::FriendList
