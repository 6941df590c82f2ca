/*
 * Defines the messages of the casino mini games, such as keno, video poker, the money wheel and
 * blackjack. A config message lists the bets, the C messages carry a bet or picks, and further S
 * messages report cards, balls and winnings. The ids are literal numbers, 3002 to 3019 for S types
 * and 3500 to 3514 for C types; CCasinoStartGame alone takes its id from Protocol. Cards are held
 * as optionals throughout, so a place in a hand can be empty.
 */
#pragma once

// The casino mini games. Their ids have no names.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"
#include "protocol/common/Card.h"

namespace Nio {

struct CCasinoStartGame : Msg {
  CCasinoStartGame() : Msg(Protocol::C_CASINO_START_GAME) {}

  std::int32_t gameId = 0;
  std::int32_t subGameId = 0;

  WIRE_BODY(Msg, gameId, subGameId)
};

struct SNumberDrawMiniConfig : Msg {
  SNumberDrawMiniConfig() : Msg(3002) {}

  List<std::int64_t> bets;
  // The rows are separate lists and may differ in length, so check both the row and the column
  // before indexing.
  List<List<double>> payoutTable;

  WIRE_BODY(Msg, bets, payoutTable)
};

struct CKenoMiniMove : Msg {
  CKenoMiniMove() : Msg(3500) {}

  std::int64_t bet = 0;
  List<std::int8_t> pick;

  WIRE_BODY(Msg, bet, pick)
};

struct SNumberDrawMiniMove : Msg {
  SNumberDrawMiniMove() : Msg(3003, 2) {}

  std::int64_t winnings = 0;
  List<std::int8_t> balls;
  bool extraBalls = false;
  std::int32_t exp = 0;
  std::int32_t droppedComponents = 0;

  // Each of the last two fields has its own gate: a version 1 body ends after `exp`, a version 2
  // body after `droppedComponents`. SVideoPokerMiniDeal, SMoneyWheelMiniMove, SHiLoMiniMove and
  // SBlackjackMiniDeal end in the same way.
  WIRE_BODY(Msg, winnings, balls, extraBalls, Since<1>(exp), Since<2>(droppedComponents))
};

struct SVideoPokerMiniConfig : Msg {
  SVideoPokerMiniConfig() : Msg(3004) {}

  List<std::int64_t> bets;
  List<std::int16_t> payoutTable;

  WIRE_BODY(Msg, bets, payoutTable)
};

struct SVideoPokerMiniDeal : Msg {
  SVideoPokerMiniDeal() : Msg(3005, 2) {}

  std::int64_t bet = 0;
  List<std::optional<Card>> hand;
  std::int32_t exp = 0;
  std::int32_t droppedComponents = 0;

  WIRE_BODY(Msg, bet, hand, Since<1>(exp), Since<2>(droppedComponents))
};

struct CVideoPokerMiniMove : Msg {
  CVideoPokerMiniMove() : Msg(3503) {}

  // Holds the cards themselves, not their positions in the hand.
  List<std::optional<Card>> pick;

  WIRE_BODY(Msg, pick)
};

struct SVideoPokerMiniResult : Msg {
  SVideoPokerMiniResult() : Msg(3006) {}

  std::int8_t winType = 0;
  std::int64_t winnings = 0;
  List<std::optional<Card>> hand;

  WIRE_BODY(Msg, winType, winnings, hand)
};

struct SMoneyWheelMiniConfig : Msg {
  SMoneyWheelMiniConfig() : Msg(3007) {}

  List<std::int64_t> bets;
  std::int8_t maxPick = 0;
  List<std::int16_t> payoutTable;
  List<std::int8_t> wheel;

  WIRE_BODY(Msg, bets, maxPick, payoutTable, wheel)
};

struct CMoneyWheelMiniMove : Msg {
  CMoneyWheelMiniMove() : Msg(3504) {}

  std::int64_t bet = 0;
  // An 8-bit integer prints as a character through iostreams, so widen a pick to int before
  // logging it.
  List<std::int8_t> pick;

  WIRE_BODY(Msg, bet, pick)
};

struct SMoneyWheelMiniMove : Msg {
  SMoneyWheelMiniMove() : Msg(3008, 2) {}

  std::int8_t sector = 0;
  std::int64_t winnings = 0;
  std::int32_t exp = 0;
  std::int32_t droppedComponents = 0;

  WIRE_BODY(Msg, sector, winnings, Since<1>(exp), Since<2>(droppedComponents))
};

struct SHiLoMiniConfig : Msg {
  SHiLoMiniConfig() : Msg(3009) {}

  List<std::int64_t> bets;

  WIRE_BODY(Msg, bets)
};

struct SHiLoMiniMove : Msg {
  SHiLoMiniMove() : Msg(3010, 2) {}

  std::optional<Card> card;
  List<double> payouts;
  std::int64_t winnings = 0;
  // A flag of its own, so the end need not be guessed from `winnings` or from an empty `payouts`.
  bool gameOver = false;
  std::int64_t luckyCoin = 0;
  std::int32_t exp = 0;
  std::int32_t droppedComponents = 0;

  WIRE_BODY(Msg, card, payouts, winnings, gameOver, luckyCoin, Since<1>(exp), Since<2>(droppedComponents))
};

struct SBlackjackMiniConfig : Msg {
  SBlackjackMiniConfig() : Msg(3011) {}

  List<std::int64_t> bets;

  WIRE_BODY(Msg, bets)
};

struct SBlackjackMiniDeal : Msg {
  SBlackjackMiniDeal() : Msg(3012, 2) {}

  List<std::optional<Card>> hand;
  std::int8_t handValue = 0;
  std::optional<Card> dealer;
  bool insurance = false;
  bool splitting = false;
  bool doublingDown = false;
  std::int32_t exp = 0;
  std::int32_t droppedComponents = 0;

  WIRE_BODY(Msg, hand, handValue, dealer, insurance, splitting, doublingDown, Since<1>(exp),
            Since<2>(droppedComponents))
};

struct SBlackjackMiniSplit : Msg {
  SBlackjackMiniSplit() : Msg(3013, 1) {}

  List<std::optional<Card>> leftHand;
  std::int8_t leftHandValue = 0;
  List<std::optional<Card>> rightHand;
  std::int8_t rightHandValue = 0;
  bool canDraw = false;
  std::int32_t exp = 0;

  // The version is 1 here, so the body ends with `exp` and has no `droppedComponents`, unlike that
  // of SBlackjackMiniDeal. SBlackjackMiniHit does the same.
  WIRE_BODY(Msg, leftHand, leftHandValue, rightHand, rightHandValue, canDraw, Since<1>(exp))
};

struct SBlackjackMiniHit : Msg {
  SBlackjackMiniHit() : Msg(3014, 1) {}

  std::optional<Card> card;
  std::int8_t handValue = 0;
  bool nextHand = false;
  std::int32_t exp = 0;

  WIRE_BODY(Msg, card, handValue, nextHand, Since<1>(exp))
};

struct SBlackjackMiniResult : Msg {
  struct Result {
    std::int64_t winnings = 0;
    std::int16_t winType = 0;
    bool dealerWon = false;

    WIRE_FIELDS(winnings, winType, dealerWon)
  };

  SBlackjackMiniResult() : Msg(3016) {}

  List<std::optional<Card>> dealer;
  // Both results are plain members, not optionals, so the right one is there even when it was not
  // filled in. It then reads as no winnings, type 0 and `dealerWon` false.
  Result leftHand;
  Result rightHand;

  WIRE_BODY(Msg, dealer, leftHand, rightHand)
};

// Gathers in one message what the deal and split messages report apart: both hands with their
// values, the dealer's card and the three flags. `isLeftHandActive` is found here alone.
struct SBlackjackMiniRestore : Msg {
  SBlackjackMiniRestore() : Msg(3017) {}

  List<std::optional<Card>> leftHand;
  std::int8_t leftHandValue = 0;
  List<std::optional<Card>> rightHand;
  std::int8_t rightHandValue = 0;
  std::optional<Card> dealer;
  bool insurance = false;
  bool splitting = false;
  bool doublingDown = false;
  bool isLeftHandActive = false;

  WIRE_BODY(Msg, leftHand, leftHandValue, rightHand, rightHandValue, dealer, insurance, splitting, doublingDown,
            isLeftHandActive)
};

struct SPyramidKenoMiniConfig : Msg {
  SPyramidKenoMiniConfig() : Msg(3018) {}

  List<std::int64_t> bets;
  List<List<double>> payoutTable;

  WIRE_BODY(Msg, bets, payoutTable)
};

struct CPyramidKenoMiniMove : Msg {
  CPyramidKenoMiniMove() : Msg(3514) {}

  std::int64_t bet = 0;
  List<std::int8_t> pick;

  WIRE_BODY(Msg, bet, pick)
};

struct SPyramidKenoMiniMove : Msg {
  SPyramidKenoMiniMove() : Msg(3019, 1) {}

  std::int64_t winnings = 0;
  List<std::int8_t> balls;
  std::int32_t exp = 0;
  bool lastBallHit = false;
  std::int32_t droppedComponents = 0;

  // `exp` has no gate here and stands before `lastBallHit`, and `droppedComponents` needs version
  // 1, not 2 as in SNumberDrawMiniMove. The list of that type would not fit this layout.
  WIRE_BODY(Msg, winnings, balls, exp, lastBallHit, Since<1>(droppedComponents))
};

}  // namespace Nio
