#pragma once

#include "protocol/game/TownMapMessages.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class Wallet;

/// Names the game modes that take turns on the town's nodes.
class ITownModes {
 public:
  virtual ~ITownModes() = default;
  virtual std::vector<int> TownModeIds() const = 0;
};

/// The town's game and trade nodes. What they offer follows from the time alone, so it is the same for everybody
/// and after a restart.
class Town final : public Module, public ISignInPush {
 public:
  DESCRIBE_BASES(Town, ISignInPush)

  void Initialize() override;
  void PushState(Account& player) override;

 private:
  std::vector<Nio::STownMapNodes::GameNode> GameNodes() const;
  Nio::STownMapNodes::TradeNode TradeNode(const Account& player, const TownInfo::Node& node) const;
  void PushRenewedNodes();
  void Trade(Account& player, const Nio::CTownMapTrade& request, Nio::STownMapTrade& reply);

  std::int64_t GamePeriod() const { return Now() / _world->Town.GameNodeSeconds; }
  std::int64_t TradePeriod() const { return Now() / _world->Town.TradeNodeSeconds; }

  Inject<Wallet> _wallet;
  InjectOptional<ITownModes> _modes;
  std::int64_t _gamePeriod = 0;
  std::int64_t _tradePeriod = 0;
};

}  // namespace Plumtide::Server
