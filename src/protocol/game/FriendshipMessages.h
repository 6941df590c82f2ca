/*
 * Lists friendships, updates them one at a time, claims their gifts and opens a friend's
 * clubhouse. The full list and the single update share FriendshipData, so one handler can store
 * both. The visit alone decodes itself by hand.
 */
#pragma once

// Friendship levels, their gifts, and visits to a friend's clubhouse.

#include "net/codec/Msg.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"
#include "protocol/common/CustomizationCommands.h"
#include "protocol/game/FriendshipData.h"
#include "protocol/game/PlumtideProtocol.h"

namespace Nio {

struct SFriendship : Msg {
  SFriendship() : Msg(PlumtideProtocol::S_FRIENDSHIP) {}

  List<FriendshipData> friendshipData;

  WIRE_BODY(Msg, Full(friendshipData))
};

struct SFriendshipUpdate : Msg {
  SFriendshipUpdate() : Msg(PlumtideProtocol::S_FRIENDSHIP_UPDATE) {}

  FriendshipData data;

  WIRE_BODY(Msg, data)
};

struct CFriendshipClaimLevelUpGift : Msg {
  CFriendshipClaimLevelUpGift() : Msg(PlumtideProtocol::C_FRIENDSHIP_CLAIM_LEVEL_UP_GIFT) {}

  FriendType friendType{};
  std::int64_t friendId = 0;

  WIRE_BODY(Msg, friendType, friendId)
};

struct SFriendshipClaimLevelUpGift : ResultMsg {
  SFriendshipClaimLevelUpGift() : ResultMsg(PlumtideProtocol::S_FRIENDSHIP_CLAIM_LEVEL_UP_GIFT) {}

  FriendType friendType{};
  std::int64_t friendId = 0;
  std::int32_t lastClaimedLevel = 0;

  WIRE_BODY(ResultMsg, friendType, friendId, lastClaimedLevel)
};

struct CVisitClubhouse : Msg {
  CVisitClubhouse() : Msg(PlumtideProtocol::C_VISIT_CLUBHOUSE) {}

  // Only 32 bits, while friendId in the friendship data has 64, so passing one on narrows it.
  std::int32_t friendUID = 0;

  WIRE_BODY(Msg, friendUID)
};

struct SVisitClubHouse : Msg {
  SVisitClubHouse() : Msg(PlumtideProtocol::S_VISIT_CLUBHOUSE, 1) {}

  std::int8_t status = 0;
  std::int32_t friendUID = 0;
  /// By the id of the friend's record, not of its group.
  Map<std::int64_t, std::optional<CustomizationGroupPlayerData>> data;
  /// The game item of each instance that the friend owns.
  Map<std::int64_t, std::int64_t> playerItems;

  WIRE_BODY(Msg, status, friendUID, data, playerItems)

 private:
  // Reads the body as version 0, then from version 1 a second pass over data alone. A negative
  // count there drops data, and an unknown key throws. If key 7 is absent but marked present, a
  // following slot count of 0 is accepted and 3 throws. A field added at version 1 needs reading
  // there by hand.
  void readImpl(NetBinaryReader& reader) override;
};

}  // namespace Nio
