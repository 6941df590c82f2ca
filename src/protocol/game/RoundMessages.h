/*
 * SNewRound carries the full state of a round, and the smaller messages after it report single
 * events: balls, daubs, bingos and power-ups. SPlumtideRoundResult closes the round with its
 * rewards. The range wrappers defined first are applied inside the field lists, so the limits hold
 * both ways without checks in the handlers. SBingo and SCombo share the body of SPatternMsg. A
 * field marked Since<1> belongs to a message whose constructor passes version 1.
 */
#pragma once

// A round of bingo. `cardId` is a card's place in the round, from 0; a cell is 0 to 24, column by column; a ball is
// its number, 1 to 75. A frame that names another card, cell or ball fails to decode, and one that would is not sent.

#include <limits>

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"
#include "protocol/game/CardsAndPowerUps.h"
#include "protocol/game/FriendshipData.h"
#include "protocol/game/PlumtideProtocol.h"

namespace Nio {

// A card has five columns of five cells. Cell 7 is in the second column, as 7 / 5 is 1, and in the
// third row, as 7 % 5 is 2.
inline constexpr int LastCellIndex = 24;
inline constexpr int LastBallNumber = 75;

// Rules out negative values only, since the upper bound, 127, is the most that the type holds. The
// number of cards in the round plays no part in it.
inline Field CardIndex(Field field) { return InRange<0, std::numeric_limits<std::int8_t>::max()>(field); }
/// For a map by cell, its keys.
inline Field CellIndex(Field field) { return InRange<0, LastCellIndex>(field); }
inline Field BallNumber(Field field) { return InRange<1, LastBallNumber>(field); }

/// A round that begins, or the state of one that is rejoined.
struct SNewRound : Msg {
  struct Card {
    std::int32_t bingoRank = 0;
    bool locked = false;
    /// The 25 numbers.
    List<std::int8_t> data;
    /// 0 undaubed, 1 daubed, -1 falsely daubed.
    List<std::int32_t> cells;
    /// By cell.
    Map<std::int8_t, std::int32_t> collectibles;
    /// By cell.
    Map<std::int8_t, std::int32_t> powerUps;

    WIRE_FIELDS(bingoRank, locked, data, cells, Full(CellIndex(collectibles)), Full(CellIndex(powerUps)))
  };

  struct Winner {
    std::int32_t rank = 0;
    bool npc = false;
    String name;

    WIRE_FIELDS(rank, npc, OrNull(name))
  };

  // The id is the shared one from Protocol, not one of the game's own, so the factory has to
  // prefer this type for it.
  SNewRound() : Msg(Protocol::S_NEW_ROUND) {}

  std::int8_t cardCount = 0;
  List<std::int8_t> cardTypes;
  List<Card> cards;
  List<std::int8_t> balls;
  /// What has been collected so far.
  Map<std::int64_t, std::int64_t> collectibles;
  std::int8_t roundStartCooldown = 0;
  std::int32_t bingoCounter = 0;
  std::int32_t maxBingos = 0;
  std::int16_t players = 0;
  List<Winner> winners;
  List<std::int32_t> powerUps;
  /// An index into `powerUps`.
  std::int8_t currentPowerUp = 0;
  std::int8_t powerUpEnergy = 0;
  std::int64_t gameModeId = 0;
  std::int64_t cardPackConfigId = 0;

  WIRE_BODY(Msg, cardCount, CardTypeId(cardTypes), cards, BallNumber(balls), Full(collectibles), roundStartCooldown,
            bingoCounter, maxBingos, players, winners, PowerUpId(powerUps), currentPowerUp, powerUpEnergy, gameModeId,
            cardPackConfigId)
};

struct SBall : Msg {
  SBall() : Msg(PlumtideProtocol::S_BALL) {}

  // The initial 0 lies outside 1 to 75, so a message whose ball was never set is refused instead
  // of being sent.
  std::int8_t ball = 0;

  WIRE_BODY(Msg, BallNumber(ball))
};

// Names the cell and not the number in it, so the same ball daubed on two cards takes two
// messages.
struct CDaub : Msg {
  CDaub() : Msg(PlumtideProtocol::C_DAUB) {}

  std::int8_t cardId = 0;
  std::int8_t index = 0;

  WIRE_BODY(Msg, CardIndex(cardId), CellIndex(index))
};

// Names the card and the cell again, so it can be applied without remembering a request. With
// `powerUp` set the player has not daubed the cell, so a reader must not expect a CDaub to match
// it.
struct SDaub : Msg {
  SDaub() : Msg(PlumtideProtocol::S_DAUB) {}

  std::int8_t cardId = 0;
  std::int8_t status = 0;
  std::int8_t index = 0;
  std::int8_t energy = 0;
  /// A power-up has made the daub.
  bool powerUp = false;

  WIRE_BODY(Msg, CardIndex(cardId), status, CellIndex(index), energy, powerUp)
};

/// Patterns that the server has found on a card.
struct SPatternMsg : Msg {
  struct Pattern {
    String name;
    std::int32_t cellMask = 0;
    std::int32_t points = 0;

    WIRE_FIELDS(OrNull(name), cellMask, points)
  };

  using Msg::Msg;

  std::int8_t cardId = 0;
  List<Pattern> patterns;
  std::int8_t energy = 0;

  // Derived messages put their own fields after these. SBingo therefore reads card, patterns,
  // energy, status and then rank.
  WIRE_BODY(Msg, CardIndex(cardId), patterns, energy)
};

struct CClaimBingo : Msg {
  CClaimBingo() : Msg(PlumtideProtocol::C_CLAIM_BINGO) {}

  std::int8_t cardId = 0;

  WIRE_BODY(Msg, CardIndex(cardId))
};

struct SBingo : SPatternMsg {
  SBingo() : SPatternMsg(PlumtideProtocol::S_BINGO, 1) {}

  std::int8_t status = 0;
  std::int32_t bingoRank = 0;

  // Names SPatternMsg as the base, not Msg. With Msg the card, patterns and energy would be left
  // out of the body.
  WIRE_BODY(SPatternMsg, status, Since<1>(bingoRank))
};

// Adds no fields and takes over the body of SPatternMsg as it is. Only the id tells it from other
// pattern messages.
struct SCombo : SPatternMsg {
  SCombo() : SPatternMsg(PlumtideProtocol::S_COMBO) {}
};

/// Anybody's bingo.
struct SBingoRank : Msg {
  SBingoRank() : Msg(PlumtideProtocol::S_BINGO_RANK, 1) {}

  bool npc = false;
  String playerName;
  std::int32_t bingoRank = 0;
  bool isFullCardBingo = false;

  WIRE_BODY(Msg, npc, OrNull(playerName), bingoRank, Since<1>(isFullCardBingo))
};

struct SPowerUp : Msg {
  SPowerUp() : Msg(PlumtideProtocol::S_POWER_UP) {}

  std::int8_t status = 0;
  std::int8_t cardId = 0;
  std::int32_t powerUpId = 0;
  std::int8_t index = 0;

  WIRE_BODY(Msg, status, CardIndex(cardId), PowerUpIdOrNone(powerUpId), CellIndex(index))
};

struct SPowerUpReward : Msg {
  SPowerUpReward() : Msg(PlumtideProtocol::S_POWER_UP_REWARD, 1) {}

  std::int32_t powerUpId = 0;
  std::int8_t energy = 0;
  std::int32_t rewardId = 0;
  std::int32_t coins = 0;
  std::int32_t points = 0;
  Map<std::int64_t, std::int64_t> collectibles;
  // The initial 0 is also a valid card, and likewise a valid cell below, so the values alone don't
  // tell whether a place was given.
  std::int8_t cardId = 0;
  std::int8_t cell = 0;
  std::int32_t currencyType = 0;
  std::int32_t currencyAmount = 0;
  std::int32_t rewardAmount = 0;

  // The fields of version 1 stand behind all the older ones, which keeps the order of those
  // unchanged. A later addition belongs at the end too.
  WIRE_BODY(Msg, PowerUpId(powerUpId), energy, rewardId, coins, points, Full(collectibles), Since<1>(CardIndex(cardId)),
            Since<1>(CellIndex(cell)), Since<1>(currencyType), Since<1>(currencyAmount), Since<1>(rewardAmount))
};

struct SPlumtideRoundResult : Msg {
  enum class FinishReason { allCardsLocked, noBingosLeft, noBallsLeft };
  // Repeats the enumerators, so one added to the enum has to be added here as well.
  DESCRIBE_NESTED_ENUM(FinishReason, allCardsLocked, noBingosLeft, noBallsLeft)

  struct ExclusiveReward {
    std::int64_t exp = 0;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t energy = 0;
    std::int64_t gameItemId = 0;
    Map<std::int64_t, std::int64_t> collectibles;

    WIRE_FIELDS(exp, coins, gems, energy, gameItemId, Full(collectibles))
  };

  // Like SNewRound, it takes its id from the shared Protocol namespace.
  SPlumtideRoundResult() : Msg(Protocol::S_ROUND_RESULT, 1) {}

  List<std::int32_t> cardRank;
  Map<std::int64_t, std::int64_t> collectibles;
  List<FriendshipData> friendshipData;
  std::int32_t coins = 0;
  std::int32_t gems = 0;
  FinishReason reason{};
  std::int64_t firstPlaceRewardProductId = 0;
  // This reward and the consolation below are optional separately: a result can hold both, one or
  // neither. An absent reward is not the same as one whose amounts are all 0.
  std::optional<ExclusiveReward> friendshipRewards;
  std::optional<ExclusiveReward> consolationReward;
  // Separate from the energy inside an ExclusiveReward, and last because it belongs to version 1.
  std::int32_t energy = 0;

  WIRE_BODY(Msg, cardRank, Full(collectibles), friendshipData, coins, gems, reason, firstPlaceRewardProductId,
            friendshipRewards, consolationReward, Since<1>(energy))
};

}  // namespace Nio
