/*
 * Defines one message that carries gift offers, along with the record types it is built from.
 * Generic, daily and daily-error entries come as lists, while the timed gift is a single optional,
 * so a receiver has four independent places to check. The daily and the timed record share
 * BonusReason. WIRE_FIELDS and WIRE_BODY name the members that travel, so a new member has to be
 * listed there as well as declared.
 */
#pragma once

// The older daily, timed and generic gift offers.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

struct SGifts : Msg {
  enum class BonusReason { NULL_, none, vip, supervip };
  // The entries are written out twice and have to stay the same in both lists. `BonusReason{}` is
  // NULL_, the first entry, which is distinct from `none`.
  DESCRIBE_NESTED_ENUM(BonusReason, NULL_, none, vip, supervip)

  struct GenericGift {
    String type;
    bool given = false;
    std::int64_t playerBalance = 0;
    std::int64_t credits = 0;
    String headerImage;
    String giftImage;
    String headerText;
    String giftName;
    String bodyText;
    std::int32_t priority = 0;

    WIRE_FIELDS(type, given, playerBalance, credits, headerImage, giftImage, headerText, giftName, bodyText, priority)
  };

  struct DailyGift {
    std::int32_t missedDailyGifts = 0;
    std::int64_t playerBalance = 0;
    std::int64_t credits = 0;
    std::int64_t bonusCredits = 0;
    float bonusMultiplier = 0;
    BonusReason bonusReason{};
    std::int32_t visitedDays = 0;
    std::int32_t firstSlotDay = 0;
    List<std::int32_t> totalBonusDay;

    WIRE_FIELDS(missedDailyGifts, playerBalance, credits, bonusCredits, bonusMultiplier, bonusReason, visitedDays,
                firstSlotDay, totalBonusDay)
  };

  struct ErrorVarValue {
    // Stays text even when `isLangId` is set, so a number would have to be parsed from it.
    String value;
    bool isLangId = false;

    WIRE_FIELDS(value, isLangId)
  };

  struct DailyGiftError {
    std::int32_t errorLangId = 0;
    Map<std::string, ErrorVarValue> errorVars;

    WIRE_FIELDS(errorLangId, Full(errorVars))
  };

  struct TimedGift {
    std::int64_t playerBalance = 0;
    std::int64_t credits = 0;
    std::int64_t bonusCredits = 0;
    float bonusMultiplier = 0;
    BonusReason bonusReason{};
    std::int32_t visitedDays = 0;
    std::int32_t firstSlotDay = 0;
    float frequencyMultiplier = 0;
    List<std::int32_t> totalDayPercentage;
    std::int32_t dialogVersion = 0;

    WIRE_FIELDS(playerBalance, credits, bonusCredits, bonusMultiplier, bonusReason, visitedDays, firstSlotDay,
                frequencyMultiplier, totalDayPercentage, dialogVersion)
  };

  SGifts() : Msg(Protocol::S_GIFTS) {}

  List<GenericGift> genericGifts;
  List<DailyGift> dailyGift;
  List<DailyGiftError> dailyGiftError;
  std::optional<TimedGift> timedGift;

  WIRE_BODY(Msg, Full(genericGifts), Full(dailyGift), Full(dailyGiftError), timedGift)
};

}  // namespace Nio
