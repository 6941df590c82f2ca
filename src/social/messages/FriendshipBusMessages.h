/*
 * Holds the data that friendship levels, their gifts and clubhouse visits put on the client's
 * message bus. The Sync structs carry what the server has sent and are filled by the handlers in
 * FriendshipHandlers.cpp; the Notify structs carry the player's requests the other way. They are
 * plain data with defaults, so a field that a handler leaves alone reads as zero, false or empty.
 */
#pragma once

// Friendship levels, their gifts, and visits to a friend's clubhouse.

#include <cstdint>
#include <optional>
#include <vector>

#include "clubhouse/customization/domain/CustomizationPlayerDataDto.h"
#include "framework/core/messages/Message.h"
#include "platform/core/OrderedMap.h"
#include "protocol/game/FriendType.h"
#include "social/messages/FriendshipLevelDto.h"

namespace Plumtide::PlatformClient::Handlers::Sync::Friends::Domain {

// The handler casts the server's status code straight to this type, so the numbers are part of the
// protocol: 12 arrives as NothingToClaim, and a code outside the list, such as 5, is kept as a
// value without a name.
enum class FriendClaimLevelUpGiftStatus {
  Success = 0,
  InternalError = 1,
  UnknownFriend = 10,
  InvalidFriend = 11,
  NothingToClaim = 12
};
DESCRIBE_ENUM(FriendClaimLevelUpGiftStatus, Success, InternalError, UnknownFriend, InvalidFriend, NothingToClaim)

enum class VisitClubhouseSyncStatus { Success, NotFriend };
// By position Success is 0 and NotFriend is 1, and the server's number is cast to them, so a new
// member belongs at the end.
DESCRIBE_ENUM(VisitClubhouseSyncStatus, Success, NotFriend)

}  // namespace Plumtide::PlatformClient::Handlers::Sync::Friends::Domain

namespace Plumtide::PlatformClient::Messages::Sync::Friends {

using Lobby::Domain::FriendshipLevelDto;

struct UpdateListFriendshipLevelMessageSync : MessageSync {
  DESCRIBE(UpdateListFriendshipLevelMessageSync, (MessageSync), (FriendshipLevels))

  std::vector<FriendshipLevelDto> FriendshipLevels;
};

// The member has the same name as its type, which is why the type is written with its namespace
// here.
struct UpdateFriendshipLevelMessageSync : MessageSync {
  DESCRIBE(UpdateFriendshipLevelMessageSync, (MessageSync), (FriendshipLevelDto))

  Lobby::Domain::FriendshipLevelDto FriendshipLevelDto;
};

struct FriendshipUpdateSync : MessageSync {
  DESCRIBE(FriendshipUpdateSync, (MessageSync), (Id, FriendType, FriendId, Experience, LastClaimedLevel))

  std::int64_t Id = 0;
  Nio::FriendType FriendType{};
  std::int64_t FriendId = 0;
  std::int64_t Experience = 0;
  int LastClaimedLevel = 0;
};

struct FriendClaimLevelUpGiftSync : MessageSync {
  DESCRIBE(FriendClaimLevelUpGiftSync, (MessageSync), (Status, FriendId, IsNpc, LastClaimedLevel))

  Handlers::Sync::Friends::Domain::FriendClaimLevelUpGiftStatus Status{};
  std::int64_t FriendId = 0;
  bool IsNpc = false;
  int LastClaimedLevel = 0;
};

struct VisitClubhouseSync : MessageSync {
  DESCRIBE(VisitClubhouseSync, (MessageSync), (FriendId, Status, Data, PlayerItems))

  int FriendId = 0;
  Handlers::Sync::Friends::Domain::VisitClubhouseSyncStatus Status{};
  CV::Framework::Customization::CustomizationPlayerData Data;
  /// The game item of each instance that the friend owns.
  std::optional<OrderedMap<std::int64_t, std::int64_t>> PlayerItems;
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Friends

namespace Plumtide::PlatformClient::Messages::Notify::Friends {

struct FriendClaimLevelUpGiftNotify : MessageNotify {
  DESCRIBE(FriendClaimLevelUpGiftNotify, (MessageNotify), (IsNpc, FriendId))

  bool IsNpc = false;
  std::int64_t FriendId = 0;
};

struct VisitClubhouseNotify : MessageNotify {
  DESCRIBE(VisitClubhouseNotify, (MessageNotify), (UserId))

  std::int64_t UserId = 0;
};

}  // namespace Plumtide::PlatformClient::Messages::Notify::Friends
