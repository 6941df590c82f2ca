#pragma once

#include <list>

#include "protocol/common/TableCommands.h"
#include "server/core/Module.h"
#include "server/core/Settings.h"
#include "server/game/Round.h"

namespace Plumtide::Server {

class Friendships;
class Mailbox;
class Missions;
class Parties;
class SignIn;
class Wallet;

/// Runs the rounds, lets players leave and rejoin them, and pays what they have won.
///
/// A round lives in memory. The cards stay in the account until it is paid, so if the server dies they are good for
/// another one.
class Rounds final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Rounds, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

  /// Each of the players holds cards for the mode.
  void Start(int id, const ModeInfo& mode, const std::vector<int>& players, int strangers);
  bool IsPlaying(int userId) { return RoundOf(userId) != nullptr; }
  /// Takes the player out of their round, if they are in one. Their cards and winnings are lost.
  void Forfeit(Account& player);

 private:
  void Daub(Account& player, const Nio::CDaub& daub);
  void Call(Account& player, const Nio::CClaimBingo& call);
  void UsePowerUp(Account& player, const Nio::Msg& request);
  void Leave(Account& player, const Nio::Msg& request);
  void Rejoin(Account& player, const Nio::CJoin& request);
  void OnPlayerLeft(Account& player);
  void Tick();

  Round* RoundOf(int userId);
  /// Null unless the player is in a round that they can still play.
  Seat* OpenSeatOf(int userId);
  Entrant EntrantOf(const Account& player, const ModeInfo& mode, const std::vector<int>& players);
  void AddBots(Round& round, const std::vector<int>& players, int strangers);

  void Pay(Account& player, const ModeInfo& mode, const Round::Outcome& outcome);
  void PayWinnings(Account& player, const Seat& seat, Nio::SPlumtideRoundResult& result);
  void PayParty(Account& player, const Seat& seat, Nio::SPlumtideRoundResult& result);
  Nio::SPlumtideRoundResult::ExclusiveReward RewardOf(const Amounts& amounts) const;

  Inject<Rulebook> _rules;
  Inject<Wallet> _wallet;
  Inject<Mailbox> _mailbox;
  Inject<Missions> _missions;
  Inject<Friendships> _friendships;
  Inject<Parties> _parties;
  Inject<SignIn> _signIn;
  Inject<Settings> _settings;
  std::list<Round> _rounds;
};

}  // namespace Plumtide::Server
