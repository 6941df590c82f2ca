#pragma once

#include "net/codec/WireTypes.h"
#include "protocol/game/FriendType.h"

namespace Nio {

/// How far the friendship with one player or character has come.
struct FriendshipData {
  std::int64_t id = 0;
  FriendType friendType{};
  std::int64_t friendId = 0;
  std::int64_t exp = 0;
  std::int32_t lastClaimedLevel = 0;

  WIRE_FIELDS(id, friendType, friendId, exp, lastClaimedLevel)
};

}  // namespace Nio
