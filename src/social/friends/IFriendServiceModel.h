#pragma once

#include "social/friends/IFriendListServiceModel.h"
#include "social/friends/domain/Friend.h"

namespace Plumtide::Services::Friends {

using Domain::NpcFriendPtr;
using Domain::RealFriendPtr;

/// The player's real and NPC friends. Each lookup gives null for an unknown id.
class IFriendServiceModel : public virtual CV::Framework::FriendList::IFriendListServiceModel {
 public:
  /// By instance id.
  virtual const ReactiveDictionary<std::int64_t, NpcFriendPtr>& Npc() const = 0;
  /// One lasting object for each user of the friend list, which has the avatar. For the friendship level, ask
  /// IFriendshipLevels::GetFriend.
  virtual const ReactiveDictionary<std::int64_t, RealFriendPtr>& PtdFriends() const = 0;
  virtual RealFriendPtr GetUser(std::int64_t userId) const = 0;
  virtual NpcFriendPtr GetNpcByTypeId(int typeId) const = 0;
  /// By the id of the instance or of its definition.
  virtual NpcFriendPtr GetNpcFriend(std::int64_t npcId) const = 0;
};

}  // namespace Plumtide::Services::Friends
