#pragma once

#include <memory>
#include <vector>

#include "clubhouse/townmap/TownNodeInfo.h"
#include "engine/views/PanelPresenter.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town {

/// The nodes that the map shows, by node id. A null value is a node id that shows nothing.
class TownMapModel final : public Engine::Core::PanelModel {
 public:
  void SetGameNode(int nodeId, std::shared_ptr<TownNodeGameModeInfo> info) { GameNodes.Set(nodeId, std::move(info)); }
  void SetTradeNode(int nodeId, std::shared_ptr<TownNodeTradeInfo> info) { TradeNodes.Set(nodeId, std::move(info)); }
  void Clear() {
    TradeNodes.Clear();
    GameNodes.Clear();
  }

  ReactiveDictionary<int, std::shared_ptr<TownNodeGameModeInfo>> GameNodes;
  ReactiveDictionary<int, std::shared_ptr<TownNodeTradeInfo>> TradeNodes;
};

/// Follows a map of nodes: an entry that is added or replaced is set, one that is removed is set to none, and the
/// current entries are set at once, in the map's order. When the map is cleared, `removeAllNodes` runs; without it,
/// every id that was set from the map and not removed since is set to none.
template <class T>
void SubscribeToNodes(const Lifetime& owner, const ReactiveDictionary<int, T>& nodes, Callback<void(int, T)> setNode,
                      Action removeAllNodes = {}) {
  auto mirrored = std::make_shared<std::vector<int>>();
  const auto set = [setNode, mirrored](int id, const T& value, bool removed = false) {
    std::erase(*mirrored, id);
    if (!removed) mirrored->push_back(id);
    setNode(id, value);
  };
  nodes.Added.Subscribe(owner, [set](const auto& change) { set(change.Key, change.Value); });
  nodes.Replaced.Subscribe(owner, [set](const auto& change) { set(change.Key, change.NewValue); });
  nodes.Removed.Subscribe(owner, [set](const auto& change) { set(change.Key, T(), true); });
  nodes.Reset.Subscribe(owner, [setNode, mirrored, removeAllNodes] {
    if (removeAllNodes) {
      mirrored->clear();
      return removeAllNodes();
    }
    for (const int id : std::exchange(*mirrored, {})) setNode(id, T());
  });
  for (const auto& [id, value] : nodes) set(id, value);
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
