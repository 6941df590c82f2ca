/*
 * Carries the state of timed chests and the outcomes of unlocking, opening, boosting and buying.
 * Chest is the common record: SGachaChests delivers a list of them, and SGachaUnlockChest replaces
 * one of them by slot. The place of the result code differs from command to command, so follow
 * each field list and assume no common header.
 */
#pragma once

// Chests that unlock over time. The codes in `response` and `errorCode` are the GACHA_ constants.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

// empty comes first and so has the value 0, which makes it the result of the ChestType type{}
// initializers below. Putting another enumerator ahead of it would change what a new chest record
// means.
enum class ChestType { empty, free, wood, silver, gold, royal, customOne, customTwo };
DESCRIBE_ENUM(ChestType, empty, free, wood, silver, gold, royal, customOne, customTwo)

struct SGachaNewChest : Msg {
  SGachaNewChest() : Msg(Protocol::S_GACHA_NEW_CHEST, 1) {}

  std::int8_t slotId = 0;
  ChestType type{};
  bool fromBonusSlot = false;
  std::int64_t timeLeft = 0;

  WIRE_BODY(Msg, slotId, type, fromBonusSlot, Since<1>(timeLeft))
};

struct SGachaChests : Msg {
  // Holds no slot number; where one chest travels alone, the message gives slotId beside it.
  struct Chest {
    ChestType type{};
    std::int64_t unlockStartTime = 0;
    double booster = 0;
    std::int64_t timeAdjustment = 0;
    std::int64_t queuedAt = 0;
    std::int64_t timeLeft = 0;

    WIRE_FIELDS(type, unlockStartTime, booster, timeAdjustment, queuedAt, Since<1>(timeLeft))
  };

  // Passes version 1 for the sake of timeLeft inside each chest.
  SGachaChests() : Msg(Protocol::S_GACHA_CHESTS, 1) {}

  List<Chest> chests;

  WIRE_BODY(Msg, Full(chests))
};

struct CGachaForceUnlockChest : Msg {
  CGachaForceUnlockChest() : Msg(Protocol::C_GACHA_FORCE_UNLOCK_CHEST) {}

  std::int8_t slotId = 0;
  std::int8_t currencyId = 0;

  WIRE_BODY(Msg, slotId, currencyId)
};

// chest is not optional, so it is in the body whatever response says; check the code before using
// it.
struct SGachaUnlockChest : Msg {
  SGachaUnlockChest() : Msg(Protocol::S_GACHA_UNLOCK_CHEST, 1) {}

  std::int8_t slotId = 0;
  std::int8_t response = 0;
  SGachaChests::Chest chest;

  WIRE_BODY(Msg, slotId, response, chest)
};

// errorCode comes before slotId here, the opposite of SGachaUnlockChest. The three initial amounts
// were placed at the end, so a version 0 body is the same up to rewards and simply stops there.
struct SGachaOpenChest : Msg {
  struct Reward {
    std::int32_t componentId = 0;
    std::int64_t amount = 0;

    WIRE_FIELDS(componentId, amount)
  };

  SGachaOpenChest() : Msg(Protocol::S_GACHA_OPEN_CHEST, 1) {}

  std::int8_t errorCode = 0;
  std::int8_t slotId = 0;
  std::int64_t money = 0;
  std::int64_t gems = 0;
  std::int64_t experience = 0;
  List<Reward> rewards;
  std::int64_t initialMoney = 0;
  std::int64_t initialGems = 0;
  std::int64_t initialXp = 0;

  WIRE_BODY(Msg, errorCode, slotId, money, gems, experience, Full(rewards), Since<1>(initialMoney),
            Since<1>(initialGems), Since<1>(initialXp))
};

struct SGachaBuyTimeBooster : Msg {
  SGachaBuyTimeBooster() : Msg(Protocol::S_GACHA_BUY_TIME_BOOSTER) {}

  std::int8_t slotId = 0;
  std::int8_t response = 0;
  double booster = 0;

  WIRE_BODY(Msg, slotId, response, booster)
};

struct CGachaBuyComponent : Msg {
  CGachaBuyComponent() : Msg(Protocol::C_GACHA_BUY_COMPONENT) {}

  std::int32_t collectionId = 0;
  std::int32_t componentId = 0;

  WIRE_BODY(Msg, collectionId, componentId)
};

// The code stands after both ids and before amount, so it cannot be read first.
struct SGachaBuyComponent : Msg {
  SGachaBuyComponent() : Msg(Protocol::S_GACHA_BUY_COMPONENT) {}

  std::int32_t collectionId = 0;
  std::int32_t componentId = 0;
  std::int8_t response = 0;
  std::int32_t amount = 0;

  WIRE_BODY(Msg, collectionId, componentId, response, amount)
};

struct SGachaBuyUpgrade : Msg {
  SGachaBuyUpgrade() : Msg(Protocol::S_GACHA_BUY_UPGRADE) {}

  std::int32_t gameItemId = 0;
  std::int8_t response = 0;
  std::int32_t level = 0;
  std::int64_t exp = 0;

  WIRE_BODY(Msg, gameItemId, response, level, exp)
};

}  // namespace Nio
