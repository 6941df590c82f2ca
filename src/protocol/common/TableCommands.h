/*
 * Carries a player from finding a game to acting at its table. Requests and their answers are tied
 * together by repeated fields, not by a shared base: an offer and its acceptance both hold uid and
 * gameId, an approval and its acceptance hold uid and pos, and an invitation is followed by its
 * invitationId. Queueing is a pair of its own, where the answer repeats the search and adds a
 * suggested one. The structs only hold and describe data, so matching an answer to its request is
 * left to the code that uses them.
 */
#pragma once

// Joining a game, queueing for one, and what happens at its table.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

struct CJoin : Msg {
  CJoin() : Msg(Protocol::C_JOIN) {}

  std::int32_t gameId = 0;
  std::int32_t pos = 0;

  WIRE_BODY(Msg, gameId, pos)
};

/// One setting of a game has changed.
struct SUpdateGame : Msg {
  SUpdateGame() : Msg(Protocol::S_UPDATE_GAME) {}

  std::int32_t gameId = 0;
  /// One of the GAME_ option slots.
  std::int32_t key = 0;
  // Text whatever the option is, so the receiver has to convert it according to key.
  String value;

  WIRE_BODY(Msg, gameId, key, value)
};

struct SAddGame : Msg {
  SAddGame() : Msg(Protocol::S_ADD_GAME) {}

  std::int32_t gameId = 0;
  std::int32_t maxPlayers = 0;
  std::int32_t status = 0;
  std::int32_t ruleVariant = 0;
  String creator;
  std::int64_t gsid = 0;
  std::int64_t settings = 0;
  List<String> players;

  // Ascii covers the player names but not creator, so the two kinds of name are not described the
  // same way on the wire.
  WIRE_BODY(Msg, gameId, maxPlayers, status, ruleVariant, creator, gsid, settings, Ascii(players))
};

struct SRestoreGame : Msg {
  SRestoreGame() : Msg(Protocol::S_RESTORE_GAME) {}

  std::int32_t gameId = 0;
  std::int32_t whoMoveUID = 0;

  WIRE_BODY(Msg, gameId, whoMoveUID)
};

/// A game of the player's on another server.
struct SRemoteGame : Msg {
  struct PlayerInfo {
    std::int32_t uid = 0;
    String name;
    String icon;
    std::int32_t avatarVersion = 0;
    std::int32_t avatarFrame = 0;
    List<std::int64_t> activeGameItems;
    bool leftGame = false;
    std::int64_t clanId = 0;
    String clanName;
    std::int8_t clanAvatarId = 0;

    // The versions here are those of the enclosing message, and they do not rise in list order. A
    // version 2 message fills avatarFrame and leftGame, but neither activeGameItems, which needs
    // 4, nor the clan fields, which need 3.
    WIRE_FIELDS(uid, name, icon, avatarVersion, Since<1>(avatarFrame), Since<4>(activeGameItems), Since<2>(leftGame),
                Since<3>(clanId), Since<3>(clanName), Since<3>(clanAvatarId))
  };

  SRemoteGame() : Msg(Protocol::S_REMOTE_GAME, 4) {}

  std::int32_t port = 0;
  std::int32_t gameID = 0;
  std::int32_t mode = 0;
  std::int64_t stake = 0;
  std::int32_t roundStartTime = 0;
  List<PlayerInfo> players;
  String reconnectData;

  WIRE_BODY(Msg, port, gameID, mode, stake, roundStartTime, Full(players), Ascii(reconnectData))
};

struct SJoinOffer : Msg {
  SJoinOffer() : Msg(Protocol::S_JOIN_OFFER) {}

  std::int32_t uid = 0;
  std::int32_t gameId = 0;

  WIRE_BODY(Msg, uid, gameId)
};

// Repeats the offer's uid and gameId, and answers with a flag, so a refusal can be sent too.
// CJoinAccept below has no such flag.
struct CAcceptJoinOffer : Msg {
  CAcceptJoinOffer() : Msg(Protocol::C_ACCEPT_JOIN_OFFER) {}

  std::int32_t uid = 0;
  std::int32_t gameId = 0;
  bool accept = false;

  WIRE_BODY(Msg, uid, gameId, accept)
};

struct SJoinMakeApproval : Msg {
  SJoinMakeApproval() : Msg(Protocol::S_JOIN_MAKE_APPROVAL) {}

  std::int32_t uid = 0;
  std::int32_t pos = 0;

  WIRE_BODY(Msg, uid, pos)
};

struct CJoinAccept : Msg {
  CJoinAccept() : Msg(Protocol::C_JOIN_ACCEPT) {}

  std::int32_t uid = 0;
  std::int32_t pos = 0;

  WIRE_BODY(Msg, uid, pos)
};

struct CSwitchPlayers : Msg {
  CSwitchPlayers() : Msg(Protocol::C_SWITCH_PLAYERS) {}

  std::int32_t pos1 = 0;
  std::int32_t pos2 = 0;

  WIRE_BODY(Msg, pos1, pos2)
};

struct SKickVote : Msg {
  SKickVote() : Msg(Protocol::S_KICK_VOTE) {}

  std::int8_t pos = 0;
  std::int8_t votes = 0;

  WIRE_BODY(Msg, pos, votes)
};

struct CGesture : Msg {
  CGesture() : Msg(Protocol::C_GESTURE) {}

  std::int32_t gestureId = 0;
  std::int32_t targetId = 0;

  WIRE_BODY(Msg, gestureId, targetId)
};

struct SGesture : ResultMsg {
  SGesture() : ResultMsg(Protocol::S_GESTURE) {}

  // These ids are 64 bits wide, while CGesture sends its own as 32 bits; keep the wider type when
  // handling the answer.
  std::int64_t playerId = 0;
  std::int64_t gestureId = 0;
  std::int64_t targetId = 0;

  WIRE_BODY(ResultMsg, playerId, gestureId, targetId)
};

struct SGrats : Msg {
  SGrats() : Msg(Protocol::S_GRATS) {}

  std::int32_t sender = 0;
  std::int32_t recipient = 0;

  WIRE_BODY(Msg, sender, recipient)
};

struct CGameInvitationReq : Msg {
  CGameInvitationReq() : Msg(Protocol::C_GAME_INVITATION_REQ) {}

  List<std::int64_t> invitees;

  WIRE_BODY(Msg, invitees)
};

struct SGameInvitation : Msg {
  SGameInvitation() : Msg(Protocol::S_GAME_INVITATION) {}

  std::int64_t invitationId = 0;
  String inviterName;
  // Mode and stake are wider here than the mode and bet of CEnqueue, which take 8 and 32 bits.
  // Check the range before carrying them over into a search.
  std::int32_t mode = 0;
  std::int64_t stake = 0;
  std::int32_t players = 0;
  String language;

  WIRE_BODY(Msg, invitationId, inviterName, mode, stake, players, Ascii(language))
};

struct SGameInvitationCanceled : Msg {
  SGameInvitationCanceled() : Msg(Protocol::S_GAME_INVITATION_CANCELED) {}

  std::int64_t invitationId = 0;

  WIRE_BODY(Msg, invitationId)
};

struct CGameInvitationResponse : Msg {
  CGameInvitationResponse() : Msg(Protocol::C_GAME_INVITATION_RESPONSE) {}

  // Must be the id from the SGameInvitation being answered, since nothing else in this message
  // says which invitation is meant.
  std::int64_t invitationId = 0;
  std::int8_t response = 0;

  WIRE_BODY(Msg, invitationId, response)
};

struct SGameInvitationResponse : Msg {
  SGameInvitationResponse() : Msg(Protocol::S_GAME_INVITATION_RESPONSE) {}

  // The answer names the invitee and not the invitation, so an inviter with several invitations
  // out has to match by player.
  std::int64_t inviteeUid = 0;
  std::int8_t response = 0;

  WIRE_BODY(Msg, inviteeUid, response)
};

struct CCommunityGameMove : Msg {
  // A literal id, not one from Protocol, so a search through that list of constants does not find
  // this command.
  CCommunityGameMove() : Msg(507) {}

  std::int32_t roundNo = 0;
  std::int32_t move = 0;

  WIRE_BODY(Msg, roundNo, move)
};

struct CEnqueue : Msg {
  CEnqueue() : Msg(Protocol::C_ENQUEUE, 6) {}

  std::int8_t mode = 0;
  std::int32_t bet = 0;
  std::int32_t players = 0;
  String acceptableLangs;
  std::int32_t maxSearchTimePlayerLang = 0;
  std::int32_t maxSearchTimeAcceptableLangs = 0;
  List<std::int64_t> invitees;

  // Fields came in at versions 1, 2 and 6. A version 1 request has acceptableLangs but neither the
  // two search times nor invitees.
  WIRE_BODY(Msg, mode, bet, players, Since<1>(Ascii(acceptableLangs)), Since<2>(maxSearchTimePlayerLang),
            Since<2>(maxSearchTimeAcceptableLangs), Since<6>(invitees))
};

struct SUnqueue : Msg {
  SUnqueue() : Msg(Protocol::S_UNQUEUE) {}

  std::int8_t mode = 0;
  std::int32_t bet = 0;
  std::int32_t players = 0;
  // The suggestion has the same three types as a search in CEnqueue, so it can be copied into a
  // new request without narrowing.
  std::int8_t suggestedMode = 0;
  std::int32_t suggestedBet = 0;
  std::int32_t suggestedPlayers = 0;

  WIRE_BODY(Msg, mode, bet, players, suggestedMode, suggestedBet, suggestedPlayers)
};

}  // namespace Nio
