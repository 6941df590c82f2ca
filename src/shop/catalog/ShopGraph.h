#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "shop/catalog/domain/ShopEntities.h"

namespace CV::Framework::Shop::Data::Entities {

/// Owns the nodes of one catalog, and keeps their links symmetric.
class ShopGraph : public std::enable_shared_from_this<ShopGraph> {
 public:
  static std::shared_ptr<ShopGraph> Create();

  std::shared_ptr<Root> GetRoot() { return {shared_from_this(), &_root}; }
  /// Null for an unknown id, and for the root's.
  std::shared_ptr<ShopEntity> Find(std::int64_t id);

  ShopEntity& Add(std::unique_ptr<ShopEntity> entity);
  /// Takes the node from its parents and forgets its id. It keeps its children, for those who still hold it.
  void Remove(ShopEntity& entity);
  static void Link(ShopEntity& parent, ShopEntity& child);
  static void Unlink(ShopEntity& parent, ShopEntity& child);

 private:
  Root _root;
  std::vector<std::unique_ptr<ShopEntity>> _nodes;
  std::unordered_map<std::int64_t, ShopEntity*> _entities;
};

}  // namespace CV::Framework::Shop::Data::Entities
