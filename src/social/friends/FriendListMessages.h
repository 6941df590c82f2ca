#pragma once

// The friend list on the message bus, and the signals with which its service passes the answers on.

#include <vector>

#include "framework/core/messages/Message.h"
#include "social/friends/domain/User.h"

namespace CV::Framework::Friends {

struct AddFriendMessageNotify : MessageNotify {
  DESCRIBE(AddFriendMessageNotify, (MessageNotify), (PlayerName))

  std::string PlayerName;
};

struct AnswerFriendRequestNotify : MessageNotify {
  DESCRIBE(AnswerFriendRequestNotify, (MessageNotify), (UserId, FriendId, Accept))

  int UserId = 0;
  int FriendId = 0;
  bool Accept = false;
};

struct CancelFriendRequestNotify : MessageNotify {
  DESCRIBE(CancelFriendRequestNotify, (MessageNotify), (FriendId))

  int FriendId = 0;
};

struct RemoveFriendMessageNotify : MessageNotify {
  DESCRIBE(RemoveFriendMessageNotify, (MessageNotify), (FriendId))

  int FriendId = 0;
};

struct AddFriendMessageSync : MessageSync {
  DESCRIBE(AddFriendMessageSync, (MessageSync), (Friend))

  UserPtr Friend;
};

struct UpdateFriendMessageSync : MessageSync {
  DESCRIBE(UpdateFriendMessageSync, (MessageSync), (User))

  UserPtr User;
};

/// The player has as many friends as are allowed.
struct AddFriendDeniedMessageSync : MessageSync {
  DESCRIBE(AddFriendDeniedMessageSync, (MessageSync), (FriendLimit, CurrentFriendsCount, UserType))

  int FriendLimit = 0;
  int CurrentFriendsCount = 0;
  std::string UserType;
};

struct AddFriendFailedMessageSync : MessageSync {
  DESCRIBE(AddFriendFailedMessageSync, (MessageSync), (UserName))

  std::string UserName;
};

struct RemoveFriendMessageSync : MessageSync {
  DESCRIBE(RemoveFriendMessageSync, (MessageSync), (FriendId))

  int FriendId = 0;
};

struct UserChangedNameSync : MessageSync {
  DESCRIBE(UserChangedNameSync, (MessageSync), (UserId, NameNew))

  int UserId = 0;
  std::string NameNew;
};

/// Replaces the whole list. The server's own list comes as a series of adds and updates instead.
struct ReceiveFriendListMessageSync : MessageSync {
  DESCRIBE(ReceiveFriendListMessageSync, (MessageSync), (FriendList))

  std::vector<UserPtr> FriendList;
};

struct UpdateFriendPlayingMessageSync : MessageSync {
  DESCRIBE(UpdateFriendPlayingMessageSync, (MessageSync), (Playing, BuddyId))

  bool Playing = false;
  int BuddyId = -1;
};

/// A friend or a request has been stored.
struct AddFriendSuccessSignal : Signal {
  DESCRIBE(AddFriendSuccessSignal, (Signal), (Message))

  AddFriendMessageSync Message;
};

struct AddFriendDeclinedSignal : Signal {
  DESCRIBE(AddFriendDeclinedSignal, (Signal), (Message))

  AddFriendDeniedMessageSync Message;
};

struct AddFriendFailedSignal : Signal {
  DESCRIBE(AddFriendFailedSignal, (Signal), (Message))

  AddFriendFailedMessageSync Message;
};

struct RemoveFriendSuccessSignal : Signal {
  DESCRIBE(RemoveFriendSuccessSignal, (Signal), (FriendId))

  int FriendId = -1;
};

}  // namespace CV::Framework::Friends
