/*
 * Covers a wheel from its settings through a spin to the spins that remain. The settings bring
 * wheels with their sectors, an update replaces the figures of one wheel, and a spin request is
 * answered with a spin id that the finished message sends back. The present form identifies wheels
 * by number; the legacy form counts spins by WOFType and sends a bare list of sectors. Both forms
 * share WOFSector, so a change to it alters both.
 */
#pragma once

// Wheels of fortune, in their present and their older form.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

enum class WOFSectorType {
  unknown,
  gameShopProduct,
  upgrade,
  credits,
  vip,
  svip,
  voucher,
  doubleReward,
  even,
  nothing
};
DESCRIBE_ENUM(WOFSectorType, unknown, gameShopProduct, upgrade, credits, vip, svip, voucher, doubleReward, even,
              nothing)

enum class WOFType {
  unknown,
  classic = 2,
  grand = 3,
  royal = 4,
  normal = 6,
  wooden = 8,
  silver = 9,
  golden = 10,
  diamond = 11
};
DESCRIBE_ENUM(WOFType, unknown, classic, grand, royal, normal, wooden, silver, golden, diamond)

struct WOFSector {
  std::int32_t id = 0;
  std::int32_t gameId = 0;
  String wheelType;
  std::int8_t sortId = 0;
  WOFSectorType type{};
  std::int64_t value = 0;
  String subtype;
  std::int16_t size = 0;
  std::int16_t weight = 0;
  std::int32_t bonusType = 0;

  // The version is that of the message around the sector. Both settings messages, at 3 and at 2,
  // are high enough to carry bonusType.
  WIRE_FIELDS(id, gameId, Ascii(wheelType), sortId, type, value, subtype, size, weight, Since<2>(bonusType))
};

struct WOFWheel {
  std::int64_t id = 0;
  std::int32_t gameId = 0;
  std::int64_t type = 0;
  std::int32_t sortId = 0;
  String assetName;
  Map<std::int64_t, WOFSector> sectors;
  std::int8_t respins = 0;
  std::int64_t doubleOrNothingWheelId = 0;

  WIRE_FIELDS(id, gameId, type, sortId, assetName, sectors, Since<3>(respins), Since<3>(doubleOrNothingWheelId))
};

struct CWheelOfFortuneReqSettings : Msg {
  // Has no body fields of its own; the id and version 2 are all that it sets.
  CWheelOfFortuneReqSettings() : Msg(Protocol::C_WHEEL_OF_FORTUNE_REQ_SETTINGS, 2) {}
};

struct SWOFSettings : Msg {
  SWOFSettings() : Msg(Protocol::S_WHEEL_OF_FORTUNE_SETTINGS, 3) {}

  std::int32_t gameId = 0;
  std::int32_t spinCurrencyId = 0;
  // An entry may be absent, so test it before reading the wheel. Its position in the list still
  // counts as an entry.
  List<std::optional<WOFWheel>> wheels;

  WIRE_BODY(Msg, gameId, spinCurrencyId, Full(wheels))
};

struct SWOFUpdate : Msg {
  SWOFUpdate() : Msg(Protocol::S_WHEEL_OF_FORTUNE_UPDATE, 3) {}

  std::int64_t wheelId = 0;
  std::int64_t spins = 0;
  // Absent is different from a wheel of zeros: without it the update brings only the id and the
  // number of spins.
  std::optional<WOFWheel> wheel;

  WIRE_BODY(Msg, wheelId, spins, wheel)
};

struct CWOFSpin : Msg {
  CWOFSpin() : Msg(Protocol::C_WHEEL_OF_FORTUNE_SPIN, 1) {}

  std::int64_t wheelId = 0;
  bool doubleOrNothing = false;

  WIRE_BODY(Msg, wheelId, Since<1>(doubleOrNothing))
};

struct SWOFSpin : Msg {
  SWOFSpin() : Msg(Protocol::S_WHEEL_OF_FORTUNE_SPIN, 3) {}

  String wheel;
  std::int64_t wheelId = 0;
  std::int64_t spinID = 0;
  std::int32_t sectorID = 0;
  std::int32_t spinsLeft = 0;
  std::int8_t respinLeft = 0;
  bool doubleOrNothing = false;
  std::int64_t originalSectorId = 0;
  std::int8_t currentMultiplier = 0;

  // Versions are out of order here: respinLeft needs 1, wheelId needs 2 and the last three need 3.
  // A version 1 answer thus leaves wheelId at 0, and only the wheel string tells which wheel was
  // spun.
  WIRE_BODY(Msg, Ascii(wheel), Since<2>(wheelId), spinID, sectorID, spinsLeft, Since<1>(respinLeft),
            Since<3>(doubleOrNothing), Since<3>(originalSectorId), Since<3>(currentMultiplier))
};

struct CWOFSpinFinished : Msg {
  CWOFSpinFinished() : Msg(Protocol::C_WHEEL_OF_FORTUNE_SPIN_FINISHED) {}

  String wheel;
  // The spinID from SWOFSpin. This message has no numeric wheel id, so the wheel string has to be
  // kept as well.
  std::int64_t spinID = 0;

  WIRE_BODY(Msg, Ascii(wheel), spinID)
};

struct SWOFSpins : Msg {
  SWOFSpins() : Msg(Protocol::S_WHEEL_OF_FORTUNE_SPINS) {}

  Map<std::int64_t, std::int64_t> spins;
  std::int64_t lastSpinWheelId = 0;
  std::int64_t lastSpinSectorId = 0;
  std::int8_t lastSpinRespinLeft = 0;
  std::int32_t nextFreeSpinCountdownSec = 0;

  WIRE_BODY(Msg, Full(spins), lastSpinWheelId, lastSpinSectorId, lastSpinRespinLeft, nextFreeSpinCountdownSec)
};

struct SWOFSettingsLegacy : Msg {
  SWOFSettingsLegacy() : Msg(Protocol::S_WHEEL_OF_FORTUNE_SETTINGS_LEGACY, 2) {}

  std::int32_t gameId = 0;
  List<WOFSector> sectors;
  std::int32_t spinCurrencyId = 0;

  // A version 1 message has spinCurrencyId, but its sectors lack bonusType, which starts at 2.
  WIRE_BODY(Msg, gameId, Full(sectors), Since<1>(spinCurrencyId))
};

struct SWOFSpinsLegacy : Msg {
  SWOFSpinsLegacy() : Msg(Protocol::S_WHEEL_OF_FORTUNE_SPINS_LEGACY, 2) {}

  Map<WOFType, std::int32_t> spins;
  WOFType lastSpinType{};
  std::int32_t lastSpinSectorID = 0;
  std::int8_t lastSpinRespinLeft = 0;
  std::int32_t nextFreeSpinCountdownSec = 0;

  WIRE_BODY(Msg, Full(spins), lastSpinType, lastSpinSectorID, Since<2>(lastSpinRespinLeft),
            Since<1>(nextFreeSpinCountdownSec))
};

}  // namespace Nio
