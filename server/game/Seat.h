#pragma once

#include <span>

#include "platform/core/Callback.h"
#include "protocol/game/RoundMessages.h"
#include "server/core/Account.h"
#include "server/game/BingoCard.h"

namespace Plumtide::Server {

class Round;

/// Who takes part in a round, and with what.
struct Entrant {
  int UserId = 0;
  std::string Name;
  CardTicket Ticket;
  /// What the player's cards may carry.
  std::vector<const CurrencyInfo*> Collectibles;
  /// The friends who came along.
  std::vector<std::int64_t> Party;
  Callback<void(const Nio::Msg&)> Send;
};

/// One player's part in a round: judges their daubs, calls and power-ups, and counts what they win.
class Seat {
 public:
  Seat(Round& round, Entrant entrant);

  // What the player asks for. The frame has kept a cell on the card; a card is checked, since the player may have
  // fewer.
  void Daub(int cardId, int cell);
  void Call(int cardId);
  void UsePowerUp();

  void OnBall(int ball);
  void EndCooldowns();
  /// Nothing is sent while the player is away.
  void Send(const Nio::Msg& message) const;
  /// Fills in the player's own part of the round's state.
  void Describe(Nio::SNewRound& state) const;

  const std::vector<BingoCard>& Cards() const { return _cards; }
  /// 0 without a bingo.
  int BestRank() const;
  /// Multiplied, as the player's bags show them.
  Amounts Winnings() const;
  /// By STAT_ constant.
  const std::map<int, std::int64_t>& Counters() const { return _counters; }

  const Entrant Player;
  bool IsPresent = true;

 private:
  enum class DaubStatus : std::int8_t { Success, WrongRequest, FalseDaub, UnDaub, InCorrect };

  bool HasCard(int cardId) const { return cardId >= 0 && cardId < std::ssize(_cards); }
  bool HasPowerUps() const { return _nextPowerUp < std::ssize(Player.Ticket.PowerUps); }
  int MultiplierOf(const BingoCard& card) const;
  void Charge(int energy);
  void Win(const std::string& currency, std::int64_t amount) { _won[currency] += amount; }

  void Answer(int cardId, int cell, DaubStatus status, bool isForced = false) const;
  void MissDaub(int cardId, int cell);
  void MakeDaub(int cardId, int cell, bool isForced);
  void Collect(BingoCard& card, int cell);
  void ScoreCombos(int cardId, bool chargesEnergy);
  void ScorePatterns(int cardId, const std::vector<Placement>& placements, Nio::SPatternMsg& message);
  /// False if the card has no new bingo.
  bool ClaimBingos(int cardId);
  void RefuseCall(int cardId);

  void DaubAtRandom(int cellsPerCard);
  /// The card and cell that a power-up can be put on.
  std::optional<std::pair<int, int>> FindFreeCell() const;
  void Trigger(PowerUp powerUp, int cardId, int cell);
  void CompleteBingoAt(int cardId, int cell);

  Round& _round;
  const ModeInfo& _mode;
  std::vector<BingoCard> _cards;
  int _energy;
  int _nextPowerUp = 0;
  int _multiplier = 1;
  /// Without the multiplier.
  Amounts _won;
  std::map<int, std::int64_t> _counters;
};

}  // namespace Plumtide::Server
