/*
 * Defines the messages for buddies, ignored players, renames and online checks. The full list
 * arrives in SBuddyList and single changes in the smaller messages, tied together by the player's
 * id. WIRE_BODY and WIRE_FIELDS fix the order on the wire. The two messages that pass a version
 * number to Msg mark later fields with Since, so a field counts only from that version on.
 */
#pragma once

// The buddy list and the ignore list. A buddy's `attributes` hold one BUDDY_AUTHORIZATION_ state and its flags;
// `onlineSince` and `offlineSince` are Unix times in seconds.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

struct SBuddyList : Msg {
  // The basic entry. The fuller details come separately in updateList: the entry with uid 7
  // belongs to the Update whose buddyId is 7, wherever that stands in its list.
  struct Add {
    std::int32_t uid = 0;
    String name;
    std::int32_t attributes = 0;

    WIRE_FIELDS(uid, name, attributes)
  };

  /// The details of the entry of `addList` whose `uid` is `buddyId`.
  struct Update {
    String name;
    String altName;
    std::int32_t buddyId = 0;
    bool online = false;
    bool vip = false;
    bool employee = false;
    String specIcon;
    std::int32_t serverID = 0;
    std::int32_t port = 0;
    String room;
    bool admin = false;
    std::int32_t status = 0;
    String statusMsg;
    String showcase;
    String inetAddress;
    std::int64_t onlineSince = 0;
    std::int64_t offlineSince = 0;
    String country;
    std::int64_t rating = 0;
    std::int64_t experience = 0;
    std::int32_t avatarVersion = 0;
    std::int32_t avatarFrame = 0;
    std::int64_t clanId = 0;
    String clanName;
    std::int8_t clanAvatarId = 0;
    std::int8_t clanGameId = 0;
    List<std::int64_t> activeGameItems;

    // The versions are those of SBuddyList, not of the whole protocol. At version 3 an entry has
    // the avatar and the first three clan fields, but not offlineSince, country, clanGameId or
    // activeGameItems. Later fields sit among older ones, so the position says nothing about the
    // version.
    WIRE_FIELDS(name, altName, buddyId, online, vip, employee, specIcon, serverID, port, room, admin, status, statusMsg,
                showcase, inetAddress, onlineSince, Since<4>(offlineSince), Since<4>(Ascii(country)), rating,
                experience, Since<2>(avatarVersion), Since<2>(avatarFrame), Since<3>(clanId), Since<3>(clanName),
                Since<3>(clanAvatarId), Since<4>(clanGameId), Since<5>(activeGameItems))
  };

  // Has the same fields as Add but is a type of its own, so the two lists can't be mixed up by
  // accident.
  struct Ignore {
    std::int32_t uid = 0;
    String name;
    std::int32_t attributes = 0;

    WIRE_FIELDS(uid, name, attributes)
  };

  // The 5 is the highest version used by Since above. A new field needs a higher Since and this
  // number raised with it.
  SBuddyList() : Msg(Protocol::S_BUDDY_LIST, 5) {}

  // A List can be absent as well as empty, so test it before dereferencing.
  List<Add> addList;
  List<Update> updateList;
  List<Ignore> ignoreList;

  WIRE_BODY(Msg, addList, updateList, ignoreList)
};

// Carries much the same details as SBuddyList::Update, but in another order and with version
// numbers of its own, so the two field lists can't be shared.
struct SUpdateBuddy : Msg {
  SUpdateBuddy() : Msg(Protocol::S_UPDATE_BUDDY, 12) {}

  std::int32_t buddyId = 0;
  String name;
  bool online = false;
  bool vip = false;
  std::int32_t status = 0;
  std::int32_t serverID = 0;
  String room;
  String specIcon;
  String inetAddress;
  std::int64_t onlineSince = 0;
  std::int64_t offlineSince = 0;
  String country;
  std::int64_t rating = 0;
  std::int64_t experience = 0;
  String altName;
  std::int32_t port = 0;
  String statusMsg;
  String showcase;
  bool employee = false;
  bool admin = false;
  std::int32_t avatarVersion = 0;
  std::int32_t avatarFrame = 0;
  List<std::int64_t> activeGameItems;
  std::int64_t clanId = 0;
  String clanName;
  std::int8_t clanAvatarId = 0;
  std::int8_t clanGameId = 0;

  // At version 10 avatarFrame and the first three clan fields are included, but offlineSince,
  // country and clanGameId need 11 and activeGameItems 12. In SBuddyList the same clan id counts
  // from 3.
  WIRE_BODY(Msg, buddyId, name, online, vip, status, serverID, room, specIcon, inetAddress, onlineSince,
            Since<11>(offlineSince), Since<11>(Ascii(country)), rating, experience, altName, port, statusMsg, showcase,
            employee, admin, avatarVersion, Since<9>(avatarFrame), Since<12>(activeGameItems), Since<10>(clanId),
            Since<10>(clanName), Since<10>(clanAvatarId), Since<11>(clanGameId))
};

struct SAddBuddy : Msg {
  SAddBuddy() : Msg(Protocol::S_ADD_BUDDY) {}

  std::int32_t uid = 0;
  String name;
  std::int32_t attributes = 0;

  WIRE_BODY(Msg, uid, name, attributes)
};

/// The player has as many buddies as are allowed.
struct SDeniedAddingBuddy : Msg {
  SDeniedAddingBuddy() : Msg(Protocol::S_DENIED_ADDING_BUDDY) {}

  std::int32_t max = 0;
  std::int32_t numOfBuddies = 0;
  String userType;

  WIRE_BODY(Msg, max, numOfBuddies, userType)
};

struct CAckAddBuddy : Msg {
  CAckAddBuddy() : Msg(Protocol::C_ACK_ADD_BUDDY) {}

  std::int32_t uid = 0;
  /// Whose request is answered.
  std::int32_t bid = 0;
  // False by default, so an answer that nobody filled in is a refusal.
  bool accept = false;

  WIRE_BODY(Msg, uid, bid, accept)
};

// Carries the new name but not the old one, so the player has to be found by userId.
struct SChangeUserName : Msg {
  SChangeUserName() : Msg(Protocol::S_CHANGE_USER_NAME) {}

  std::int32_t userId = 0;
  String nameNew;

  WIRE_BODY(Msg, userId, nameNew)
};

struct CIgnore : Msg {
  CIgnore() : Msg(Protocol::C_IGNORE) {}

  std::int32_t uid = 0;
  String name;
  std::int32_t attributes = 0;

  WIRE_BODY(Msg, uid, name, attributes)
};

// Repeats the fields of CIgnore and adds the counters. total and max are 16-bit, unlike the 32-bit
// limits in SDeniedAddingBuddy, so larger values don't fit.
struct SIgnore : Msg {
  SIgnore() : Msg(Protocol::S_IGNORE) {}

  std::int32_t uid = 0;
  String name;
  std::int32_t attributes = 0;
  std::int16_t total = 0;
  std::int16_t max = 0;
  std::int32_t changes = 0;

  WIRE_BODY(Msg, uid, name, attributes, total, max, changes)
};

// Identifies the player by name, without an id. Look at exist first: online is false by default,
// so by itself it can't tell an offline player from an unknown name.
struct SIsPlayerOnline : Msg {
  SIsPlayerOnline() : Msg(Protocol::S_IS_PLAYER_ONLINE) {}

  String name;
  bool online = false;
  bool exist = false;

  WIRE_BODY(Msg, name, online, exist)
};

}  // namespace Nio
