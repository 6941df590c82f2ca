/*
 * Answers lookups in the current catalog and picks out the in-game shop whenever a new graph
 * arrives. Before the first Init there is no graph, and lookups give null or an empty list.
 */
#include "shop/catalog/ShopModel.h"

#include "framework/core/logging/CVLog.h"
#include "shop/catalog/ShopGraph.h"

using CV::Framework::Shop::Data::Entities::Category;
using CV::Framework::Shop::Data::Entities::EntityList;
using CV::Framework::Shop::Data::Entities::Root;
using CV::Framework::Shop::Data::Entities::ShopEntity;
using CV::Framework::Shop::Data::Entities::ShopGraph;

namespace CV::Framework::Shop {

std::shared_ptr<Root> ShopModel::Root() const { return _graph ? _graph->GetRoot() : nullptr; }

EntityList<Category> ShopModel::RootCategories() const {
  return _graph ? Root()->Categories() : EntityList<Category>();
}

std::shared_ptr<ShopEntity> ShopModel::Find(std::int64_t id) const { return _graph ? _graph->Find(id) : nullptr; }

void ShopModel::Init(std::shared_ptr<ShopGraph> graph) {
  _graph = std::move(graph);
  EntityList<Category> shops = RootCategories();
  std::erase_if(shops, [](const auto& category) { return category->Type != Data::Raw::CategoryType::GameShop; });
  // The shop with the most children comes first, and equals keep their order: shops with 2, 5 and
  // 5 children are searched as 5, 5, 2. This decides which shop wins if several hold the wanted
  // type.
  std::ranges::stable_sort(shops, std::greater(), [](const auto& category) { return category->Children().size(); });

  const int wanted = _shopConfig->InGameShopCategoryType();
  for (const auto& shop : shops) {
    for (const auto& category : shop->Subcategories()) {
      if (category->Type != wanted) continue;
      _inGameShopRootCategory = shop;
      _inGameShopCategory = category;
      return;
    }
  }
  CVLog::LogWarning(ShopLogType::InGameShop, "In-Game Shop category not found by id {0}", wanted);
  // Falls back to the shop with the most children, or to null if the catalog has no shop.
  _inGameShopRootCategory = shops.empty() ? nullptr : shops.front();
}

}  // namespace CV::Framework::Shop
