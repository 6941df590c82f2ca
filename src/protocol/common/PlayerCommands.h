/*
 * Declares the messages that describe players to a client. SPlayerList and SAddPlayer carry full
 * entries, and the update messages then carry a few changed attributes, tied to a player by uid. A
 * receiver keeps its players by uid and applies each update to the matching one. The same
 * attribute can have different integer widths in different messages, so check the types before
 * copying between them.
 */
#pragma once

// Players' data, and the changes to it that the server pushes.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

struct SPlayerList : Msg {
  // Shared by SPlayerList and SAddPlayer, so a change to it alters both messages.
  struct Entry {
    std::int32_t uid = 0;
    std::int32_t status = 0;
    String name;
    std::int64_t rating = 0;
    std::int64_t balance = 0;
    bool vip = false;
    bool admin = false;
    bool employee = false;
    bool svip = false;
    String icon;
    bool guest = false;
    std::int32_t game = 0;
    std::int64_t exp = 0;
    String personalStatusMsg;
    String showcase;
    std::int32_t avatarVersion = 0;
    std::int32_t energy = 0;
    std::int32_t gems = 0;
    std::int32_t tokens = 0;
    std::int64_t stamps = 0;
    std::int64_t booklets = 0;
    std::int8_t levelProgressionSegment = 0;
    std::int32_t avatarFrame = 0;
    std::int64_t clanId = 0;
    String clanName;
    std::int8_t clanAvatarId = 0;
    List<std::int64_t> activeGameItems;

    // The order of this list sets the layout, and the versions do not rise along it. At version 5,
    // tokens is followed directly by levelProgressionSegment, because stamps and booklets belong
    // to version 6. Append or move fields with care, since a reader on another layout would take
    // one field's bytes for the next.
    WIRE_FIELDS(uid, status, name, rating, balance, vip, admin, employee, svip, icon, guest, game, exp,
                personalStatusMsg, showcase, avatarVersion, energy, gems, tokens, Since<6>(stamps), Since<6>(booklets),
                Since<3>(levelProgressionSegment), Since<4>(avatarFrame), Since<5>(clanId), Since<5>(clanName),
                Since<5>(clanAvatarId), Since<6>(activeGameItems))
  };

  SPlayerList() : Msg(Protocol::S_PLAYER_LIST, 6) {}

  List<Entry> players;

  WIRE_BODY(Msg, players)
};

// Declares the same version, 6, as SPlayerList because both carry the same Entry. Raise the two
// together when Entry gains a field.
struct SAddPlayer : Msg {
  SAddPlayer() : Msg(Protocol::S_ADD_PLAYER, 6) {}

  SPlayerList::Entry info;

  WIRE_BODY(Msg, info)
};

struct SUpdatePlayers : Msg {
  // Here energy, gems and tokens are 64 bits wide, while SPlayerList::Entry and
  // SUpdatePlayerRating hold them in 32. Copying from here into those can cut off a large value.
  struct User {
    std::int32_t uid = 0;
    std::int32_t status = 0;
    std::int64_t rating = 0;
    std::int64_t balance = 0;
    std::int64_t experience = 0;
    std::int64_t energy = 0;
    std::int32_t energyNextRecoveryInSec = 0;
    std::int64_t gems = 0;
    std::int64_t tokens = 0;
    std::int64_t stamps = 0;
    std::int64_t booklets = 0;

    // Everything from energy onwards belongs to version 2. Below that these fields keep their
    // default of 0, which cannot be told from a real balance of 0, so check the version before
    // overwriting stored values.
    WIRE_FIELDS(uid, status, rating, balance, experience, Since<2>(energy), Since<2>(energyNextRecoveryInSec),
                Since<2>(gems), Since<2>(tokens), Since<2>(stamps), Since<2>(booklets))
  };

  SUpdatePlayers() : Msg(Protocol::S_UPDATE_PLAYERS, 2) {}

  List<User> users;

  // This list is wrapped in ShortCount, unlike the one in SPlayerList, so the two are not laid out
  // alike.
  WIRE_BODY(Msg, ShortCount(users))
};

/// One player's balances after a change.
struct SUpdatePlayerRating : Msg {
  SUpdatePlayerRating() : Msg(Protocol::S_UPDATE_PLAYER_RATING, 3) {}

  std::int32_t uid = 0;
  std::int64_t rating = 0;
  std::int64_t balance = 0;
  std::int64_t experience = 0;
  std::int32_t energy = 0;
  std::int32_t gems = 0;
  std::int32_t tokens = 0;
  std::int32_t energyBonusNum = 0;
  std::int32_t energyNextRecoveryInSec = 0;
  std::int64_t stamps = 0;
  std::int64_t booklets = 0;

  // Only stamps and booklets depend on the version here, and they need 3, whereas SUpdatePlayers
  // has them from 2 and SPlayerList from 6. The numbers count per message and cannot be compared
  // across types.
  WIRE_BODY(Msg, uid, rating, balance, experience, energy, gems, tokens, energyBonusNum, energyNextRecoveryInSec,
            Since<3>(stamps), Since<3>(booklets))
};

struct SUpdatePlayerAvatar : Msg {
  SUpdatePlayerAvatar() : Msg(Protocol::S_UPDATE_PLAYER_AVATAR) {}

  std::int32_t uid = 0;
  std::int32_t avatarVersion = 0;

  WIRE_BODY(Msg, uid, avatarVersion)
};

struct SUpdatePlayerAvatarFrame : Msg {
  SUpdatePlayerAvatarFrame() : Msg(Protocol::S_UPDATE_PLAYER_AVATAR_FRAME) {}

  std::int32_t uid = 0;
  std::int32_t avatarFrame = 0;

  WIRE_BODY(Msg, uid, avatarFrame)
};

struct SUpdatePlayerGame : Msg {
  SUpdatePlayerGame() : Msg(Protocol::S_UPDATE_PLAYER_GAME) {}

  std::int32_t uid = 0;
  std::int32_t gameId = 0;

  WIRE_BODY(Msg, uid, gameId)
};

struct SUpdatePlayerShowcase : Msg {
  SUpdatePlayerShowcase() : Msg(Protocol::S_UPDATE_PLAYER_SHOWCASE) {}

  std::int32_t uid = 0;
  String showcase;

  WIRE_BODY(Msg, uid, showcase)
};

// The batch form of SUpdatePlayerShowcase, with one entry for each uid. The showcase is wrapped in
// Ascii here but not in the single form, so the two cannot share a reader.
struct SUpdatePlayerShowcaseAcc : Msg {
  struct Entry {
    std::int32_t uid = 0;
    String showcase;

    WIRE_FIELDS(uid, Ascii(showcase))
  };

  SUpdatePlayerShowcaseAcc() : Msg(Protocol::S_UPDATE_PLAYER_SHOWCASE_ACC) {}

  List<Entry> entries;

  WIRE_BODY(Msg, entries)
};

struct SUpdatePlayerStatus : Msg {
  SUpdatePlayerStatus() : Msg(Protocol::S_UPDATE_PLAYER_STATUS, 1) {}

  std::int32_t uid = 0;
  std::int32_t status = 0;
  // A number, while the personal status text travels in SUpdatePlayerStatusMsg. Below version 1 it
  // stays 0.
  std::int32_t personalStatus = 0;

  WIRE_BODY(Msg, uid, status, Since<1>(personalStatus))
};

struct SUpdatePlayerStatusMsg : Msg {
  SUpdatePlayerStatusMsg() : Msg(Protocol::S_UPDATE_PLAYER_STATUS_MSG) {}

  std::int32_t uid = 0;
  String statusMsg;

  WIRE_BODY(Msg, uid, statusMsg)
};

// Both flags and the icon come together, so one message replaces a player's whole VIP state.
struct SUpdatePlayerVIPStatus : Msg {
  SUpdatePlayerVIPStatus() : Msg(Protocol::S_UPDATE_PLAYER_VIP_STATUS) {}

  std::int32_t uid = 0;
  bool vip = false;
  bool svip = false;
  String icon;

  WIRE_BODY(Msg, uid, vip, svip, icon)
};

struct SStatistics : Msg {
  SStatistics() : Msg(Protocol::S_STATISTICS) {}

  std::int32_t uid = 0;
  // Tells about the statistics themselves and has no link with the message version given to the
  // constructor.
  bool newVersion = false;
  String showcase;
  /// By STAT_ constant.
  Map<std::int32_t, String> stats;

  WIRE_BODY(Msg, uid, newVersion, showcase, stats)
};

}  // namespace Nio
