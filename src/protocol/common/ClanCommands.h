/*
 * Defines the requests and answers for creating, joining, running and leaving clans, with the clan
 * and member records they carry. Most requests extend CClanMsg and most answers extend SClanMsg,
 * so the shared ids come first and a command lists only what it adds. The field lists define the
 * body, so their order is part of the protocol and need not match between a request and its
 * answer. Fields under Since<1> belong to bodies of version 1 and later, which is why their
 * commands pass 1 to the base constructor.
 */
#pragma once

// Clans and their members.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

// A member has an id of its own besides the user's id. Commands carry the two in different widths,
// 64 bits for id and 32 for userId, so they must not be mixed up.
struct Clansman {
  std::int64_t id = 0;
  std::int32_t userId = 0;
  String name;
  std::int8_t rank = 0;

  WIRE_FIELDS(id, userId, name, rank)
};

struct Clan {
  enum class Type { open, inviteOnly, closed };
  // Repeats the enumerators, so a new clan type has to be added to both lists.
  DESCRIBE_NESTED_ENUM(Type, open, inviteOnly, closed)

  std::int64_t id = 0;
  std::int32_t gameId = 0;
  String name;
  String description;
  std::int8_t avatarId = 0;
  std::int32_t locationId = 0;
  // Can be absent, so test it before use; open is not a default.
  std::optional<Type> type;
  List<Clansman> clansmen;

  WIRE_FIELDS(id, gameId, name, description, avatarId, locationId, type, Full(clansmen))
};

/// Begins a request with who is asking.
struct CClanMsg : Msg {
  using Msg::Msg;

  std::int32_t uid = 0;
  std::int64_t clanId = 0;
  std::int64_t clansmanId = 0;

  WIRE_BODY(Msg, uid, clanId, clansmanId)
};

/// Begins an answer with its outcome and whom it concerns.
struct SClanMsg : Msg {
  using Msg::Msg;

  std::int8_t statusCode = 0;
  std::int32_t uid = 0;
  std::int64_t clanId = 0;

  WIRE_BODY(Msg, statusCode, uid, clanId)
};

// Extends Msg directly, so it carries none of the ids that other requests begin with. The name's
// hash and timestamp travel in every version, but the description's only from version 1. In a
// version 0 body avatarId therefore follows description at once.
struct CClanCreate : Msg {
  CClanCreate() : Msg(Protocol::C_CLAN_CREATE, 1) {}

  String name;
  String nameHash;
  std::int32_t nameTimestamp = 0;
  String description;
  String descriptionHash;
  std::int32_t descriptionTimestamp = 0;
  std::int8_t avatarId = 0;
  std::int32_t locationId = 0;
  std::optional<Clan::Type> type;

  WIRE_BODY(Msg, name, nameHash, nameTimestamp, description, Since<1>(descriptionHash), Since<1>(descriptionTimestamp),
            avatarId, locationId, type)
};

// Has no uid or clanId beside the status; the new clan's id is found inside clan, which can be
// absent.
struct SClanCreate : Msg {
  SClanCreate() : Msg(Protocol::S_CLAN_CREATE) {}

  std::int8_t statusCode = 0;
  std::optional<Clan> clan;

  WIRE_BODY(Msg, statusCode, clan)
};

struct CClanReqInfo : CClanMsg {
  CClanReqInfo() : CClanMsg(Protocol::C_CLAN_REQ_INFO) {}
};

// Carries no status code, so an absent clan is the only sign in the body that there is nothing to
// show.
struct SClanInfo : Msg {
  SClanInfo() : Msg(Protocol::S_CLAN_INFO) {}

  std::optional<Clan> clan;

  WIRE_BODY(Msg, clan)
};

struct CClanJoin : CClanMsg {
  CClanJoin() : CClanMsg(Protocol::C_CLAN_JOIN) {}
};

// After the status, uid and clanId come the member's own details, then optionally the whole clan.
struct SClanJoin : SClanMsg {
  SClanJoin() : SClanMsg(Protocol::S_CLAN_JOIN) {}

  std::int64_t clansmanId = 0;
  std::int32_t clansmanUserId = 0;
  String name;
  std::int8_t rank = 0;
  std::optional<Clan> clan;

  WIRE_BODY(SClanMsg, clansmanId, clansmanUserId, name, rank, clan)
};

// targetId is the member being decided on, while the inherited clansmanId is the one who asks. The
// answer returns the decision under the name clansmanId.
struct CClanJoinApproval : CClanMsg {
  CClanJoinApproval() : CClanMsg(Protocol::C_CLAN_JOIN_APPROVAL) {}

  std::int64_t targetId = 0;
  bool approved = false;

  WIRE_BODY(CClanMsg, targetId, approved)
};

struct SClanJoinApproval : SClanMsg {
  SClanJoinApproval() : SClanMsg(Protocol::S_CLAN_JOIN_APPROVAL) {}

  std::int64_t clansmanId = 0;
  bool approved = false;

  WIRE_BODY(SClanMsg, clansmanId, approved)
};

struct CClanKick : CClanMsg {
  CClanKick() : CClanMsg(Protocol::C_CLAN_KICK) {}

  std::int64_t targetId = 0;

  WIRE_BODY(CClanMsg, targetId)
};

// The user id comes before the member id here, the reverse of SClanJoin. Their widths differ, so
// swapping them would shift the bytes that a reader expects.
struct SClanKick : SClanMsg {
  SClanKick() : SClanMsg(Protocol::S_CLAN_KICK) {}

  std::int32_t clansmanUserId = 0;
  std::int64_t clansmanId = 0;

  WIRE_BODY(SClanMsg, clansmanUserId, clansmanId)
};

struct CClanSetRank : CClanMsg {
  CClanSetRank() : CClanMsg(Protocol::C_CLAN_SET_RANK) {}

  std::int64_t targetId = 0;
  std::int8_t rank = 0;

  WIRE_BODY(CClanMsg, targetId, rank)
};

// Names the member as clansmanId, where the request uses targetId.
struct SClanSetRank : SClanMsg {
  SClanSetRank() : SClanMsg(Protocol::S_CLAN_SET_RANK) {}

  std::int64_t clansmanId = 0;
  std::int8_t rank = 0;

  WIRE_BODY(SClanMsg, clansmanId, rank)
};

struct CClanRename : CClanMsg {
  CClanRename() : CClanMsg(Protocol::C_CLAN_RENAME) {}

  String name;
  String nameHash;
  std::int32_t nameTimestamp = 0;

  WIRE_BODY(CClanMsg, name, nameHash, nameTimestamp)
};

struct SClanRename : SClanMsg {
  SClanRename() : SClanMsg(Protocol::S_CLAN_RENAME) {}

  String name;
  std::int64_t gsid = 0;
  std::int64_t transactionId = 0;

  WIRE_BODY(SClanMsg, name, gsid, transactionId)
};

// Sends all the settings together, with no mark for the unchanged ones, so a sender has to fill in
// each of them. The hash and timestamp sit in the middle of the body and are left out at version
// 0.
struct CClanSetSettings : CClanMsg {
  CClanSetSettings() : CClanMsg(Protocol::C_CLAN_SET_SETTINGS, 1) {}

  String description;
  String descriptionHash;
  std::int32_t descriptionTimestamp = 0;
  std::int8_t avatarId = 0;
  std::int32_t locationId = 0;
  std::optional<Clan::Type> type;

  WIRE_BODY(CClanMsg, description, Since<1>(descriptionHash), Since<1>(descriptionTimestamp), avatarId, locationId,
            type)
};

struct SClanSetSettings : SClanMsg {
  SClanSetSettings() : SClanMsg(Protocol::S_CLAN_SET_SETTINGS) {}

  String description;
  std::int8_t avatarId = 0;
  std::int32_t locationId = 0;
  std::optional<Clan::Type> type;

  WIRE_BODY(SClanMsg, description, avatarId, locationId, type)
};

// successorId travels in every version, and applicantOnly is added at the end from version 1.
struct CClanLeave : CClanMsg {
  CClanLeave() : CClanMsg(Protocol::C_CLAN_LEAVE, 1) {}

  std::int64_t successorId = 0;
  bool applicantOnly = false;

  WIRE_BODY(CClanMsg, successorId, Since<1>(applicantOnly))
};

// Repeats the fields of SClanMsg instead of extending it, because statusCode belongs only to
// version 1 and later here, while SClanMsg puts it in every body. Changing the base would break
// version 0 bodies.
struct SClanLeave : Msg {
  SClanLeave() : Msg(Protocol::S_CLAN_LEAVE, 1) {}

  std::int8_t statusCode = 0;
  std::int32_t uid = 0;
  std::int64_t clanId = 0;
  std::int64_t clansmanId = 0;

  WIRE_BODY(Msg, Since<1>(statusCode), uid, clanId, clansmanId)
};

struct CClanDisband : CClanMsg {
  CClanDisband() : CClanMsg(Protocol::C_CLAN_DISBAND) {}
};

struct SClanDisband : SClanMsg {
  SClanDisband() : SClanMsg(Protocol::S_CLAN_DISBAND) {}
};

// Has no status code and gives the clan's name and avatar directly, without a Clan record.
struct SUpdatePlayerClan : Msg {
  SUpdatePlayerClan() : Msg(Protocol::S_UPDATE_PLAYER_CLAN) {}

  std::int32_t uid = 0;
  std::int64_t clanId = 0;
  String clanName;
  std::int8_t clanAvatarId = 0;

  WIRE_BODY(Msg, uid, clanId, clanName, clanAvatarId)
};

}  // namespace Nio
