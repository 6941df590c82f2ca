#pragma once

#include "server/clubhouse/Town.h"
#include "server/core/Module.h"
#include "server/game/Rulebook.h"

namespace Plumtide::Server {

/// Tells the players the rules of the modes, and the prizes that they can win. All modes share one pool of prizes,
/// which take turns; a player is not offered one that they have won, or one that needs a higher level or friendship.
class GameModes final : public Module, public ISignInPush, public ITownModes {
 public:
  DESCRIBE_BASES(GameModes, ISignInPush, ITownModes)

  void Initialize() override;
  void PushState(Account& player) override;
  std::vector<int> TownModeIds() const override;

  /// The bundle that each pack can win now, in the order of the packs. 0 once the player has won them all.
  std::vector<std::int64_t> PrizesFor(const Account& player) const;

 private:
  std::int64_t Period() const { return Now() / _rules->PrizeSeconds; }
  std::int64_t NextChangeInMilliseconds() const { return (Period() + 1) * _rules->PrizeSeconds * 1000; }
  void PushRenewedPrizes();

  Inject<Rulebook> _rules;
  struct Prize {
    int Item = 0;
    int PlayerLevel = 0;
    int Npc = 0;
    int Friendship = 0;
  };

  /// Whether the player has what it takes to win it.
  bool CanWin(const Account& player, const Prize& prize) const;

  std::vector<Prize> _prizeItems;
  std::int64_t _period = 0;
};

}  // namespace Plumtide::Server
