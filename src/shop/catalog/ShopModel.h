/*
 * Keeps the current graph together with the shop categories that Init has chosen from it, so their
 * getters return a stored pointer and search nothing.
 */
#pragma once

#include "platform/container/Inject.h"
#include "shop/catalog/IShopConfig.h"
#include "shop/catalog/IShopModel.h"

namespace CV::Framework::Shop {

class ShopModel final : public Object, public IShopModel {
 public:
  DESCRIBE_BASES(ShopModel, IShopModel)

  std::shared_ptr<Data::Entities::Root> Root() const override;
  EntityList<Category> RootCategories() const override;
  std::shared_ptr<Category> InGameShopRootCategory() const override { return _inGameShopRootCategory; }
  std::shared_ptr<Category> InGameShopCategory() const override { return _inGameShopCategory; }
  void Init(std::shared_ptr<ShopGraph> graph) override;

 private:
  // Callers reach this through TryGetEntity of the interface, which casts the result to the type
  // they ask for.
  std::shared_ptr<ShopEntity> Find(std::int64_t id) const override;

  Inject<IShopConfig> _shopConfig;
  // Shared with the converter, which goes on changing the same graph after Init; later updates
  // show up here without another call.
  std::shared_ptr<ShopGraph> _graph;
  std::shared_ptr<Category> _inGameShopRootCategory;
  std::shared_ptr<Category> _inGameShopCategory;
};

}  // namespace CV::Framework::Shop
