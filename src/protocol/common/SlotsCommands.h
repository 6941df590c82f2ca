/*
 * Lays out the slot machine messages as plain structs, with WIRE_BODY listing what is read and
 * written. The numbered SSlotsMove structs build on one common result: each names its base in
 * WIRE_BODY, so the shared fields travel with the machine's own, and a restore struct adds one
 * more layer to its machine's result. The bonus, the configuration, the settings and the requests
 * derive straight from Msg. Ids are literal numbers here, and a struct that has to serve under
 * several ids takes the id as a constructor argument.
 */
#pragma once

// The slot machines. They travel inside a CasinoGameMsg, whose ids are a numbering of their own.

#include "net/codec/Msg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// What the results of a spin have in common on every machine.
struct SSlotsMove : Msg {
  // The id is a parameter so that derived results can pass their own. The version is not: it stays
  // 2 for the whole family, so raising it here raises it for every machine's result.
  explicit SSlotsMove(std::int16_t commandId = 140) : Msg(commandId, 2) {}

  bool freeMode = false;
  std::int8_t freeSpins = 0;
  List<std::int8_t> stop;
  List<std::int8_t> specialSymbol;
  BoolList anticipation;
  List<std::int8_t> winLine;
  List<std::int64_t> winLineWinnings;
  List<List<std::int8_t>> winSymbol;
  std::int64_t bet = 0;
  std::int64_t winnings = 0;
  bool bonus = false;
  std::int32_t exp = 0;
  std::int32_t droppedComponents = 0;

  // Since ties a field to the first version that carries it. A version 1 result brings exp but not
  // droppedComponents, which then keeps its default of 0.
  WIRE_BODY(Msg, freeMode, freeSpins, Full(stop), Full(specialSymbol), Full(anticipation), Full(winLine),
            Full(winLineWinnings), Full(winSymbol), bet, winnings, bonus, Since<1>(exp), Since<2>(droppedComponents))
};

struct SSlotsMove02 : SSlotsMove {
  explicit SSlotsMove02(std::int16_t commandId = 426) : SSlotsMove(commandId) {}

  List<std::int64_t> pickerValues;

  WIRE_BODY(SSlotsMove, pickerValues)
};

// Extends the result instead of repeating it, so code that takes an SSlotsMove02 also accepts a
// restored one. It has its own id, 427 against 426.
struct SSlotsRestoreMove02 : SSlotsMove02 {
  SSlotsRestoreMove02() : SSlotsMove02(427) {}

  BoolList picked;
  List<std::int8_t> variantCount;

  WIRE_BODY(SSlotsMove02, picked, variantCount)
};

struct SSlotsMove04 : SSlotsMove {
  SSlotsMove04() : SSlotsMove(408) {}

  std::int8_t reelSet = 0;
  bool wildRespin = false;
  std::int8_t wildAccCount = 0;
  std::int8_t pickerAccCount = 0;
  std::int8_t freeAccCount = 0;

  WIRE_BODY(SSlotsMove, reelSet, wildRespin, wildAccCount, pickerAccCount, freeAccCount)
};

struct SSlotsMove07 : SSlotsMove {
  SSlotsMove07() : SSlotsMove(416) {}

  std::int8_t freeModeMultiplier = 0;

  WIRE_BODY(SSlotsMove, freeModeMultiplier)
};

struct SSlotsMove08 : SSlotsMove {
  SSlotsMove08() : SSlotsMove(418) {}

  std::int8_t mode = 0;
  List<BoolList> stickyWild;

  WIRE_BODY(SSlotsMove, mode, stickyWild)
};

struct SSlotsMove10 : SSlotsMove {
  // Left open for SSlotsRestoreMove10, which passes 422 and keeps the staged picker flag as part
  // of its body.
  explicit SSlotsMove10(std::int16_t commandId = 419) : SSlotsMove(commandId) {}

  bool stagedPicker = false;

  WIRE_BODY(SSlotsMove, stagedPicker)
};

struct SSlotsRestoreMove10 : SSlotsMove10 {
  SSlotsRestoreMove10() : SSlotsMove10(422) {}

  List<std::int64_t> values;

  WIRE_BODY(SSlotsMove10, Full(values))
};

struct SSlotsBonus : Msg {
  SSlotsBonus() : Msg(401) {}

  List<std::int64_t> values;
  std::int8_t selected = 0;

  WIRE_BODY(Msg, Full(values), selected)
};

struct SSlotsConfig : Msg {
  SSlotsConfig() : Msg(402, 1) {}

  std::int8_t index = 0;
  std::int8_t numOfVisibleSymbols = 0;
  List<List<List<std::int8_t>>> reels;
  std::int8_t freeSpinSymbol = 0;
  std::int8_t wildSymbol = 0;
  List<std::int8_t> lowSymbols;
  std::int8_t pickerLength = 0;
  List<std::int64_t> bets;

  // Below version 1 there are no bets in the message, so a reader must cope with the list as it
  // was initialised.
  WIRE_BODY(Msg, index, numOfVisibleSymbols, reels, freeSpinSymbol, wildSymbol, lowSymbols, pickerLength,
            Since<1>(bets))
};

struct SSlotsSettings : Msg {
  // The nested structs have no message id of their own; they travel only as elements of the lists
  // below.
  struct Level {
    std::int16_t level = 0;
    std::int64_t xp = 0;
    std::int64_t coinsOnLevelUp = 0;

    WIRE_FIELDS(level, xp, coinsOnLevelUp)
  };

  struct Bet {
    std::int64_t value = 0;
    std::int16_t unlockLevel = 0;

    WIRE_FIELDS(value, unlockLevel)
  };

  struct Theme {
    std::int16_t id = 0;
    std::int16_t unlockLevel = 0;
    std::int32_t smallWinCriterion = 0;
    std::int32_t mediumWinCriterion = 0;
    std::int32_t highWinCriterion = 0;
    std::int32_t bigWinCriterion = 0;
    std::int32_t superWinCriterion = 0;
    std::int32_t megaWinCriterion = 0;

    WIRE_FIELDS(id, unlockLevel, smallWinCriterion, mediumWinCriterion, highWinCriterion, bigWinCriterion,
                superWinCriterion, megaWinCriterion)
  };

  SSlotsSettings() : Msg(403) {}

  List<Level> levels;
  List<Bet> bets;
  List<Theme> themes;
  // Amounts alone, unlike the entries of bets, which pair an amount with the level that unlocks
  // it.
  List<std::int64_t> allBets;
  std::int32_t linesMin = 0;
  std::int32_t linesMax = 0;

  WIRE_BODY(Msg, levels, bets, themes, allBets, linesMin, linesMax)
};

/// Left empty, this is also what the game sends as C_USE_POWER_UP.
struct CSlotsSetStops : Msg {
  CSlotsSetStops() : Msg(505) {}

  List<std::int32_t> stops;

  WIRE_BODY(Msg, Full(stops))
};

struct CSlotsMove09 : Msg {
  CSlotsMove09() : Msg(506) {}

  std::int64_t bet = 0;
  List<std::int8_t> locks;

  WIRE_BODY(Msg, bet, locks)
};

/// Left empty, this is also what the game sends as C_ENTER_PACK_SELECTION.
struct CSlotsMoveMini : Msg {
  // The id is open so that one type can serve both commands; 508 applies when none is given.
  explicit CSlotsMoveMini(std::int16_t commandId = 508) : Msg(commandId) {}

  std::int64_t bet = 0;
  std::int8_t lines = 0;

  WIRE_BODY(Msg, bet, lines)
};

}  // namespace Nio
