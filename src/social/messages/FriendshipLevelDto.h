#pragma once

#include <cstdint>

#include "platform/reflection/Describe.h"

namespace Nio {
struct FriendshipData;
}

namespace Plumtide::PlatformClient::Messages::Sync::Lobby::Domain {

/// How far the friendship with one friend has come.
struct FriendshipLevelDto {
  DESCRIBE(FriendshipLevelDto, (), (FriendId, Experience, LastClaimedLevel))

  std::int64_t FriendId = 0;
  std::int64_t Experience = 0;
  /// The highest level whose gift has been claimed.
  int LastClaimedLevel = 0;
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Lobby::Domain

namespace Plumtide::Services::Friends {

PlatformClient::Messages::Sync::Lobby::Domain::FriendshipLevelDto FriendshipLevelOf(const Nio::FriendshipData& data);

}  // namespace Plumtide::Services::Friends
