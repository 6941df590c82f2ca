/*
 * Declares the messages for banning, silencing and punishing players, and for commands sent as
 * text. Requests name the player by a text, and some answers add numeric ids. The structs only
 * hold and list data; deciding whether a sender may ban or run a command is left to the code that
 * handles them.
 */
#pragma once

// Bans, silences and testers' commands.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

// One request covers several kinds of ban through its flags, and the ban flag itself lets the same
// message carry either state. Fields marked Since depend on the message version: at version 1,
// stealthMode is included but lang still keeps its default of 0.
struct CReqBan : Msg {
  CReqBan() : Msg(Protocol::C_REQ_BAN, 2) {}

  bool ban = false;
  String playerName;
  std::int32_t viral = 0;
  std::int32_t duration = 0;
  bool ip = false;
  bool pc = false;
  String reason;
  bool stealthMode = false;
  bool games = false;
  List<std::int32_t> ids;
  std::int64_t lang = 0;

  // The position in this list counts, not the version number: games and ids have no Since mark,
  // yet they stand between stealthMode and lang. Moving them would change the layout.
  WIRE_BODY(Msg, ban, playerName, viral, duration, ip, pc, reason, Since<1>(stealthMode), games, Limited(ids),
            Since<2>(lang))
};

struct AckBan : Msg {
  AckBan() : Msg(Protocol::S_ACK_BAN) {}

  std::int32_t adminId = 0;
  std::int32_t userId = 0;
  String userName;
  bool alreadyBanned = false;

  WIRE_BODY(Msg, adminId, userId, userName, alreadyBanned)
};

struct SPlayerBanned : Msg {
  SPlayerBanned() : Msg(Protocol::S_PLAYER_BANNED) {}

  bool ban = false;
  String playerName;
  std::int32_t duration = 0;
  String reason;

  WIRE_BODY(Msg, ban, playerName, duration, reason)
};

struct SSilenced2 : Msg {
  SSilenced2() : Msg(Protocol::S_SILENCED_2) {}

  std::int64_t timeRemaining = 0;
  std::int64_t timeLimit = 0;
  String reason;
  bool stealthMode = false;
  std::int32_t banId = 0;
  bool stillSilenced = false;
  // A number here, as in CReqBan, whereas room lists and session requests carry lang as a text.
  std::int64_t lang = 0;

  WIRE_BODY(Msg, timeRemaining, timeLimit, reason, stealthMode, banId, stillSilenced, lang)
};

struct CPunish : Msg {
  CPunish() : Msg(Protocol::C_PUNISH) {}

  String name;
  bool punish = false;

  WIRE_BODY(Msg, name, punish)
};

struct SPunish : Msg {
  SPunish() : Msg(Protocol::S_PUNISH) {}

  String name;
  // A text and not a flag, despite the bool that CPunish sends; do not test it as a yes or no.
  String unfinished;

  WIRE_BODY(Msg, name, unfinished)
};

struct CReqCheatCommand : Msg {
  CReqCheatCommand() : Msg(Protocol::C_REQ_CHEAT_COMMAND) {}

  String command;

  WIRE_BODY(Msg, command)
};

// Repeats the command next to its info, so an answer can be tied to the CReqCheatCommand that
// caused it.
struct SReqCheatCommandResponse : Msg {
  SReqCheatCommandResponse() : Msg(Protocol::S_REQ_CHEAT_COMMAND_RESPONSE) {}

  String info;
  String command;

  WIRE_BODY(Msg, info, command)
};

}  // namespace Nio
