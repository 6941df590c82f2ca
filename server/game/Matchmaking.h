#pragma once

#include <list>

#include "server/core/Module.h"
#include "server/game/Rulebook.h"

namespace Plumtide::Server {

class Parties;
class Rounds;

/// Seats the players who are ready at tables, which fill up with bots during a countdown and then become rounds.
class Matchmaking final : public Module {
 public:
  void Initialize() override;

  /// The player keeps their cards.
  void Withdraw(int userId);
  /// A guest who has just bought their cards follows their host to the table, while it still takes players.
  void TakeAlong(const Account& guest);

 private:
  struct Table {
    int Id = 0;
    const ModeInfo* Mode = nullptr;
    Deadline Start;
    int Strangers = 0;
    std::vector<int> Players;
  };

  void Enter(Account& player, const Nio::Msg& request);
  void Leave(Account& player, const Nio::Msg& request);
  void Tick();

  Table* TableOf(int userId);
  Table& TableFor(int userId, const ModeInfo& mode);
  void PushPlayerCount(const Table& table);
  /// Tells the guest where the host sits, which the game follows.
  void ShowTheWay(int guest, const Table& table, int host);

  Inject<Rulebook> _rules;
  Inject<Parties> _parties;
  Inject<Rounds> _rounds;
  std::list<Table> _tables;
  int _lastId = 0;
};

}  // namespace Plumtide::Server
