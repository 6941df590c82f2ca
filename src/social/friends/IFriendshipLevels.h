#pragma once

#include <cstdint>
#include <vector>

#include "social/friends/domain/Friend.h"
#include "social/messages/FriendshipLevelDto.h"

namespace Plumtide::Services::Friends {

/// The friendship levels of friends of either kind, as the server raises them, for instance at the end of a round.
class IFriendshipLevels {
 public:
  virtual ~IFriendshipLevels() = default;

  /// Of either kind: the object that level updates go to. Null for an unknown id.
  virtual Domain::FriendPtr GetFriend(std::int64_t id) const = 0;
  /// Logs and skips a friend that is unknown or has no table of levels.
  virtual void UpdateFriendLevels(
      const std::vector<PlatformClient::Messages::Sync::Lobby::Domain::FriendshipLevelDto>& records) = 0;
};

}  // namespace Plumtide::Services::Friends
