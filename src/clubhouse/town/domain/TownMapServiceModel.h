/*
 * Holds the town's nodes in two reactive maps, which the town service changes and others read
 * through the const interface.
 */
#pragma once

#include <memory>

#include "clubhouse/town/ITownMapService.h"

namespace Plumtide::Clubhouse::Town {

/// The town's nodes by id, as the town service fills them.
class TownMapServiceModel final : public ITownMapServiceModel {
 public:
  DESCRIBE_BASES(TownMapServiceModel, ITownMapServiceModel)

  const GameNodeMap& GameNodes() const override { return _gameNodes; }
  const TradeNodeMap& TradeNodes() const override { return _tradeNodes; }

  void Clear();
  // Writes the map only; the mode's active flag is the service's task.
  void SetGameNode(int nodeId, std::shared_ptr<TownNodeEntityGameMode> entity);
  void SetTradeNode(int nodeId, std::shared_ptr<TownNodeEntityTrade> entity);

 private:
  GameNodeMap _gameNodes;
  TradeNodeMap _tradeNodes;
};

}  // namespace Plumtide::Clubhouse::Town
