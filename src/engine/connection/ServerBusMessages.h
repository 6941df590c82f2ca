#pragma once

// What the server says about itself, and finding a user by name.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/messages/Message.h"

namespace Plumtide::PlatformClient::Messages::Sync::Common {

struct ServerVersionSync : MessageSync {
  DESCRIBE(ServerVersionSync, (MessageSync), (Version, GameId))

  std::optional<std::string> Version;
  int GameId = 0;
};

struct ServerAskedToDieSync : MessageSync {
  DESCRIBE(ServerAskedToDieSync, (MessageSync), (Value))

  /// True when the player was kicked, false when another device has signed in.
  bool Value = false;
};

/// The server cannot reach the store of the players' money.
struct ServerLostConnectionToBankSync : EmptyMessageSync {
  DESCRIBE_BASES(ServerLostConnectionToBankSync, EmptyMessageSync)
};

struct ServerRestoredConnectionToBankSync : EmptyMessageSync {
  DESCRIBE_BASES(ServerRestoredConnectionToBankSync, EmptyMessageSync)
};

struct UserIdResponseSync : MessageSync {
  DESCRIBE(UserIdResponseSync, (MessageSync), (UserId, Name))

  std::int64_t UserId = 0;
  std::string Name;
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Common

namespace Plumtide::PlatformClient::Messages::Notify::Common {

struct UserIdRequestNotify : MessageNotify {
  DESCRIBE(UserIdRequestNotify, (MessageNotify), (Name))

  std::string Name;
};

}  // namespace Plumtide::PlatformClient::Messages::Notify::Common
