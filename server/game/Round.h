#pragma once

#include <list>
#include <map>

#include "server/game/Seat.h"

namespace Plumtide::Server {

/// One round of bingo: draws the balls, plays the bots, gives out the ranks and tells when it is over for each player.
/// It knows no sockets and no accounts, and its time is what it is told.
class Round {
 public:
  using FinishReason = Nio::SPlumtideRoundResult::FinishReason;

  /// The name that the client replaces by one of its own.
  static constexpr std::string_view RandomBot = "{#$PlumtideRandomBot$#}";

  struct Winner {
    /// A townsperson's is their friend id.
    std::string Name;
    bool IsNpc = false;
  };

  struct Outcome {
    Server::Seat Seat;
    FinishReason Reason{};
  };

  Round(int id, const World& world, const Rulebook& rules, const ModeInfo& mode);
  Round(const Round&) = delete;
  Round& operator=(const Round&) = delete;

  Seat& AddPlayer(Entrant entrant) { return _seats.emplace_back(*this, std::move(entrant)); }
  void AddBot(Winner who);
  void RemovePlayer(int userId);
  /// Null if the player is not in the round.
  Seat* SeatOf(int userId);
  bool IsEmpty() const { return _seats.empty(); }

  /// Lets time pass, and hands over those for whom the round is over. Their seats stay usable while the round exists.
  std::vector<Outcome> Advance(Seconds elapsed);
  Nio::SNewRound StateFor(const Seat& seat) const;
  /// The player's result is about to be sent, so they can do no more.
  bool IsEnding(const Seat& seat) const { return _endings.contains(seat.Player.UserId); }

  // For the seats.
  Seconds Clock() const { return _clock; }
  bool IsDrawn(int ball) const;
  bool IsDueSoon(int ball) const;
  bool HasBingosLeft() const { return std::ssize(_winners) < Mode.Bingos; }
  int NextRank() const { return static_cast<int>(_winners.size()) + 1; }
  /// Gives the winner one rank for each bingo, while there are any.
  void Award(const Winner& winner, const std::vector<Placement>& bingos);

  /// The bots hold back their calls until a player has a rank.
  bool BotsWaitForPlayers = false;

  const int Id;
  const World& TheWorld;
  const Rulebook& Rules;
  const ModeInfo& Mode;

 private:
  struct Bot {
    Winner Who;
    std::vector<BingoCard> Cards;
  };

  struct BotCall {
    Winner Who;
    std::vector<Placement> Bingos;
  };

  struct Ending {
    Seconds Due;
    FinishReason Reason{};
  };

  Seconds TimeOfBall(int place) const;
  int PlayerCount() const { return static_cast<int>(_seats.size() + _bots.size()); }
  void Broadcast(const Nio::Msg& message) const;
  void Unseat(int userId);
  /// To those who are seated still.
  void PushPlayerCount() const;
  void DrawBall();
  void PlayBot(Bot& bot, int ball);
  std::optional<FinishReason> ReasonToEnd(const Seat& seat) const;
  std::vector<Outcome> TakeFinished();

  Seconds _clock{};
  /// All of them, in the order in which they come.
  std::vector<int> _balls;
  int _drawn = 0;
  std::list<Seat> _seats;
  std::vector<Bot> _bots;
  std::multimap<Seconds, BotCall> _botCalls;
  std::vector<Winner> _winners;
  /// By user id.
  std::map<int, Ending> _endings;
};

}  // namespace Plumtide::Server
