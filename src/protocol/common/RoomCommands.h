/*
 * Declares the messages for the list of rooms, the timing of rounds and their results. Rooms are
 * described by attribute, with maps that share the room id as key, while results are lists of
 * complete entries for each player. SRoundResult covers all players of a round, and
 * SPersonalRoundResultMsg covers what one player gained. To build a room, a receiver gathers its
 * id from the separate maps.
 */
#pragma once

// The list of rooms, and the results of a round in a table game.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// Travels by column: each field maps a room's id to one of its attributes.
struct SUpdateRoomList : Msg {
  // Nothing ties the maps to each other, so a room can be present in one and missing from another.
  // If room 7 is in players but not in name, look up each map on its own and do not assume that an
  // entry exists.
  SUpdateRoomList() : Msg(Protocol::S_UPDATE_ROOM_LIST) {}

  Map<std::int16_t, String> address;
  Map<std::int16_t, std::int8_t> gameId;
  Map<std::int16_t, String> serverVersion;
  Map<std::int16_t, String> name;
  Map<std::int16_t, String> shortName;
  Map<std::int16_t, String> lang;
  Map<std::int16_t, std::int8_t> themeId;
  Map<std::int16_t, std::int32_t> joinPrice;
  Map<std::int16_t, std::int32_t> type;
  Map<std::int16_t, std::int64_t> jackpot;
  Map<std::int16_t, std::int64_t> jackpotLimit;
  Map<std::int16_t, std::int16_t> players;
  Map<std::int16_t, bool> visible;
  Map<std::int16_t, bool> maintenance;
  // An exception to the maps: just the ids of rooms that are gone, with no attributes.
  Set<std::int16_t> deleted;
  // Applies to the message as a whole, not to a room.
  bool full = false;
  Map<std::int16_t, std::int16_t> maxPlayers;
  Map<std::int16_t, std::int32_t> startTime;
  Map<std::int16_t, String> settings;
  Map<std::int16_t, std::int64_t> minBalance;
  Map<std::int16_t, std::int16_t> minLevel;
  Map<std::int16_t, std::int64_t> maxBalance;
  Map<std::int16_t, std::int16_t> maxLevel;
  Map<std::int16_t, String> visibleLanguages;
  Map<std::int16_t, std::int8_t> mode;

  WIRE_BODY(Msg, Ascii(address), gameId, Ascii(serverVersion), name, shortName, Ascii(lang), themeId, joinPrice, type,
            jackpot, jackpotLimit, players, visible, maintenance, deleted, full, Since<1>(maxPlayers),
            Since<2>(startTime), Since<2>(settings), Since<3>(minBalance), Since<3>(minLevel), Since<4>(maxBalance),
            Since<4>(maxLevel), Since<5>(Ascii(visibleLanguages)), Since<6>(mode))
};

// Sends startTime and settings for one room, in the same types as the columns of those names in
// SUpdateRoomList.
struct SBingoRoomRoundTime : Msg {
  SBingoRoomRoundTime() : Msg(Protocol::S_BINGO_ROOM_ROUND_TIME) {}

  // The field is signed and 16 bits wide, so port 40000 is held as -25536. Convert it to an
  // unsigned 16-bit value before using it as a port number.
  std::int16_t port = 0;
  std::int32_t startTime = 0;
  String settings;

  WIRE_BODY(Msg, port, startTime, settings)
};

struct SNextRound : Msg {
  SNextRound() : Msg(Protocol::S_NEXT_ROUND) {}

  String name;
  bool want = false;

  WIRE_BODY(Msg, name, want)
};

struct SWinnings : Msg {
  SWinnings() : Msg(Protocol::S_WINNINGS) {}

  List<std::int64_t> winnings;

  WIRE_BODY(Msg, winnings)
};

struct SPersonalRoundResultMsg : Msg {
  SPersonalRoundResultMsg() : Msg(Protocol::S_PERSONAL_ROUND_RESULT, 2) {}

  std::int32_t gainExp = 0;
  std::int32_t bonuses = 0;
  std::int32_t place = 0;
  // The values have a sign, so a statistic can go down as well as up.
  Map<std::int32_t, std::int32_t> statChanges;
  List<std::int32_t> drop;
  bool voucherEarned = false;
  std::int64_t voucherValue = 0;

  // The flag and the value of a voucher came in different versions. At version 1, voucherEarned
  // can be true while voucherValue is still 0, so a value of 0 does not prove that nothing was
  // earned.
  WIRE_BODY(Msg, gainExp, bonuses, place, statChanges, drop, Since<1>(voucherEarned), Since<2>(voucherValue))
};

struct SRoundResult : Msg {
  struct Entry {
    std::int16_t place = 0;
    String name;
    std::int64_t exp = 0;
    std::int8_t levelProgressionSegment = 0;
    // Only 16 bits, at most 32767, while gainExp in SPersonalRoundResultMsg has 32. Copying from
    // there to here needs a range check.
    std::int16_t gainExp = 0;
    std::int32_t bonuses = 0;
    std::int64_t gainMoney = 0;
    bool left = false;
    std::int64_t clanId = 0;
    String clanName;
    std::int8_t clanAvatarId = 0;
    bool vip = false;
    bool svip = false;
    bool admin = false;
    String icon;
    String statusMsg;
    List<std::int64_t> activeGameItems;

    // Optional fields also stand in the middle of this list: at version 3, exp is followed
    // directly by gainExp, and from 4 on levelProgressionSegment comes between them.
    WIRE_FIELDS(place, name, exp, Since<4>(levelProgressionSegment), gainExp, bonuses, gainMoney, left,
                Since<5>(clanId), Since<5>(clanName), Since<5>(clanAvatarId), Since<7>(vip), Since<7>(svip),
                Since<7>(admin), Since<7>(icon), Since<7>(statusMsg), Since<7>(activeGameItems))
  };

  // Version 7 is the highest one that Entry asks for. A field added to Entry with a higher Since
  // needs this number raised too.
  SRoundResult() : Msg(Protocol::S_ROUND_RESULT, 7) {}

  std::int64_t roundId = 0;
  std::int32_t gsid = 0;
  std::int64_t pot = 0;
  bool money = false;
  bool bankDisconnected = false;
  bool competitionMode = false;
  bool rule80 = false;
  List<Entry> players;
  std::int32_t roundTime = 0;

  WIRE_BODY(Msg, roundId, gsid, pot, money, bankDisconnected, competitionMode, rule80, Full(players), roundTime)
};

// A short notice about a finished round; roundId has the same type as in SRoundResult and can link
// the two.
struct SGameFinishedNotify : Msg {
  SGameFinishedNotify() : Msg(Protocol::S_GAME_FINISHED_NOTIFY, 1) {}

  std::int64_t roundId = 0;
  std::int64_t money = 0;
  std::int32_t xp = 0;
  std::int32_t place = 0;
  std::int32_t gameId = 0;

  WIRE_BODY(Msg, roundId, money, xp, place, gameId)
};

}  // namespace Nio
