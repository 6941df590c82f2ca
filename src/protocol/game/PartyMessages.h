/*
 * Each struct pairs one command id, handed to the base constructor, with the fields that WIRE_BODY
 * lists in wire order. Invitations name the other player by a plain uid, while the messages about
 * members and friends name one by a FriendType together with an id. STeamMembers carries a whole
 * list, and the add, update and remove messages each change a single entry of it.
 */
#pragma once

// The party of friends who play a round together. A member's `status` is 0 pending, 1 ready or 2 invited.

#include "net/codec/Msg.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"
#include "protocol/game/FriendType.h"
#include "protocol/game/PlumtideProtocol.h"

namespace Nio {

struct CGameInviteSend : Msg {
  CGameInviteSend() : Msg(PlumtideProtocol::C_GAME_INVITE_SEND) {}

  FriendType friendType{};
  std::int64_t friendId = 0;

  WIRE_BODY(Msg, friendType, friendId)
};

struct SGameInviteSend : ResultMsg {
  SGameInviteSend() : ResultMsg(PlumtideProtocol::S_GAME_INVITE_SEND) {}

  FriendType friendType{};
  std::int64_t friendId = 0;

  WIRE_BODY(ResultMsg, friendType, friendId)
};

struct SGameInvite : Msg {
  SGameInvite() : Msg(PlumtideProtocol::S_GAME_INVITE) {}

  std::int64_t inviterUid = 0;

  WIRE_BODY(Msg, inviterUid)
};

struct CGameInviteAccept : Msg {
  CGameInviteAccept() : Msg(PlumtideProtocol::C_GAME_INVITE_ACCEPT) {}

  std::int64_t inviterUid = 0;

  WIRE_BODY(Msg, inviterUid)
};

struct CGameInviteDecline : Msg {
  CGameInviteDecline() : Msg(PlumtideProtocol::C_GAME_INVITE_DECLINE) {}

  std::int64_t inviterUid = 0;

  WIRE_BODY(Msg, inviterUid)
};

/// Always a failure, also with status 0.
struct SGameInviteError : ResultMsg {
  SGameInviteError() : ResultMsg(PlumtideProtocol::S_GAME_INVITE_ERROR) {}

  std::int64_t inviteeUid = 0;

  WIRE_BODY(ResultMsg, inviteeUid)
};

// The type and the id name the member together, as in the other member messages, so both have to
// be filled in.
struct CGameInviteKick : Msg {
  CGameInviteKick() : Msg(PlumtideProtocol::C_GAME_INVITE_KICK) {}

  FriendType type{};
  std::int64_t uidToKick = 0;

  WIRE_BODY(Msg, type, uidToKick)
};

// The command id says everything, so there are no fields and no WIRE_BODY.
struct CGameInviteLeftParty : Msg {
  CGameInviteLeftParty() : Msg(PlumtideProtocol::C_GAME_INVITE_LEFT_PARTY) {}
};

struct STeamMembers : Msg {
  struct Member {
    FriendType type{};
    std::int64_t uid = 0;
    // The numbers differ from SEnterLobby::TeamMember, where 1 is accepted and 2 is declined, so
    // the two must not be compared or copied across.
    std::int8_t status = 0;

    WIRE_FIELDS(type, uid, status)
  };

  STeamMembers() : Msg(PlumtideProtocol::S_TEAM_MEMBERS) {}

  List<Member> members;

  WIRE_BODY(Msg, Full(members))
};

// Carries no status, unlike an entry of STeamMembers. A status comes with SUpdateTeamMember or
// with a whole list.
struct SAddTeamMember : Msg {
  SAddTeamMember() : Msg(PlumtideProtocol::S_ADD_TEAM_MEMBER) {}

  FriendType type{};
  std::int64_t friendId = 0;

  WIRE_BODY(Msg, type, friendId)
};

struct SUpdateTeamMember : Msg {
  SUpdateTeamMember() : Msg(PlumtideProtocol::S_UPDATE_TEAM_MEMBER) {}

  FriendType type{};
  std::int64_t friendId = 0;
  std::int8_t status = 0;

  WIRE_BODY(Msg, type, friendId, status)
};

struct SRemoveTeamMember : Msg {
  SRemoveTeamMember() : Msg(PlumtideProtocol::S_REMOVE_TEAM_MEMBER) {}

  FriendType type{};
  std::int64_t friendId = 0;

  WIRE_BODY(Msg, type, friendId)
};

}  // namespace Nio
