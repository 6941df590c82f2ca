/*
 * Holds the level tables, grouped by segment and sent together in SLpsData. A segment lists its
 * settings and its levels, and a level lists its own settings and gifts. Both kinds of Settings
 * carry a `currency`, so find an entry by that value and not by its position.
 */
#pragma once

// The level tables, one for each segment of players.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

struct HourlyGift {
  std::int8_t day = 0;
  std::int64_t amount = 0;

  WIRE_FIELDS(day, amount)
};

struct Level {
  struct Settings {
    std::int16_t currency = 0;
    std::int64_t minStake = 0;
    std::int64_t maxStake = 0;
    std::int64_t levelUpGift = 0;
    std::int64_t levelUpGiftVIP = 0;
    std::int64_t levelUpGiftSVIP = 0;
    double giftBonus = 0;
    double depositBonus = 0;

    WIRE_FIELDS(currency, minStake, maxStake, levelUpGift, levelUpGiftVIP, levelUpGiftSVIP, giftBonus, depositBonus)
  };

  std::int16_t num = 0;
  /// The experience that the level takes.
  std::int64_t exp = 0;
  List<Settings> settings;
  // The inner records name their `day`, but nothing labels the outer list. Its order has to be
  // kept, as the index is the sole key to it.
  List<List<HourlyGift>> hourlyGifts;

  WIRE_FIELDS(num, WideSince<1>(exp), settings, hourlyGifts)
};

struct Segment {
  struct Settings {
    // The constants run from 0 to 5 without gaps. They belong to the type and take no room on the
    // wire.
    static constexpr std::int32_t PAYMENT_TYPE_STAKE = 0;
    static constexpr std::int32_t PAYMENT_TYPE_CASINO_STAKE = 1;
    static constexpr std::int32_t PAYMENT_TYPE_VOUCHER = 2;
    static constexpr std::int32_t PAYMENT_TYPE_FREE_STAKE = 3;
    static constexpr std::int32_t PAYMENT_TYPE_GAME_SHOP = 4;
    static constexpr std::int32_t PAYMENT_TYPE_GAME_ITEM = 5;

    std::int16_t currency = 0;
    List<double> coeffs;
    double totalMultiplier = 0;
    double vipMultiplier = 0;
    double svipMultiplier = 0;

    WIRE_FIELDS(currency, coeffs, totalMultiplier, vipMultiplier, svipMultiplier)
  };

  std::int8_t id = 0;
  List<Settings> settings;
  /// By ascending experience.
  List<Level> levels;

  WIRE_FIELDS(id, settings, levels)
};

struct SLpsData : Msg {
  SLpsData() : Msg(Protocol::S_LPS_DATA, 1) {}

  Map<std::int8_t, Segment> segments;

  WIRE_BODY(Msg, segments)
};

}  // namespace Nio
