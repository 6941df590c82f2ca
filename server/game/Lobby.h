#pragma once

#include "protocol/game/LobbyMessages.h"
#include "server/core/Module.h"
#include "server/game/Rulebook.h"

namespace Plumtide::Server {

class GameModes;
class Matchmaking;
class Parties;
class Rounds;
class Wallet;

/// Sells the cards for a round and rolls its power-ups. A player who loses the connection finds them again at the next
/// visit; one who leaves the lobby gives them up.
class Lobby final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Lobby, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

 private:
  void Enter(Account& player, const Nio::CEnterLobby& request);
  void Leave(Account& player, const Nio::Msg& request);
  void Buy(Account& player, const Nio::CBuyCardPack& order, Nio::SBuyCardPack& reply);
  void Roll(Account& player, const Nio::Msg& request, Nio::SPowerUpRoll& reply);

  void PushVisit(const Account& player);
  bool TakeAny(Account& player, const Amounts& prices);

  Inject<Rulebook> _rules;
  Inject<GameModes> _modes;
  Inject<Matchmaking> _matchmaking;
  Inject<Parties> _parties;
  Inject<Rounds> _rounds;
  Inject<Wallet> _wallet;
};

}  // namespace Plumtide::Server
