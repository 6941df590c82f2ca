/*
 * Stores a catalog's nodes and the raw pointers that link them as parents and children. A graph
 * must come from Create, because the nodes refer back to it and Find hands out pointers that share
 * its ownership.
 */
#include "shop/catalog/ShopGraph.h"

namespace CV::Framework::Shop::Data::Entities {

std::shared_ptr<ShopGraph> ShopGraph::Create() {
  auto graph = std::make_shared<ShopGraph>();
  graph->_root._graph = graph;
  return graph;
}

std::shared_ptr<ShopEntity> ShopGraph::Find(std::int64_t id) {
  const auto found = _entities.find(id);
  // The pointer shares ownership of the whole graph, so whoever holds one node keeps all of them
  // alive.
  return found != _entities.end() ? std::shared_ptr<ShopEntity>(shared_from_this(), found->second) : nullptr;
}

ShopEntity& ShopGraph::Add(std::unique_ptr<ShopEntity> entity) {
  entity->_graph = weak_from_this();
  _entities[entity->Id] = entity.get();
  return *_nodes.emplace_back(std::move(entity));
}

void ShopGraph::Remove(ShopEntity& entity) {
  while (!entity._parents.empty()) Unlink(*entity._parents.back(), entity);
  // The node itself stays in `_nodes`, so pointers to it remain valid until the graph dies.
  _entities.erase(entity.Id);
}

void ShopGraph::Link(ShopEntity& parent, ShopEntity& child) {
  parent._children.push_back(&child);
  child._parents.push_back(&parent);
}

void ShopGraph::Unlink(ShopEntity& parent, ShopEntity& child) {
  // Erases every link between the two, even a repeated one, which also lets the loop in Remove
  // come to its end.
  std::erase(parent._children, &child);
  std::erase(child._parents, &parent);
}

}  // namespace CV::Framework::Shop::Data::Entities
