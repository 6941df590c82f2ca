/*
 * Stores and removes town nodes in two reactive maps, one per kind.
 */
#include "clubhouse/town/domain/TownMapServiceModel.h"

namespace Plumtide::Clubhouse::Town {

void TownMapServiceModel::Clear() {
  _gameNodes.Clear();
  _tradeNodes.Clear();
}

void TownMapServiceModel::SetGameNode(int nodeId, std::shared_ptr<TownNodeEntityGameMode> entity) {
  // A null entity is stored as well, so its id remains in the map.
  _gameNodes.Set(nodeId, std::move(entity));
}

void TownMapServiceModel::SetTradeNode(int nodeId, std::shared_ptr<TownNodeEntityTrade> entity) {
  _tradeNodes.Set(nodeId, std::move(entity));
}

}  // namespace Plumtide::Clubhouse::Town
