#pragma once

#include <cstdint>
#include <memory>

#include "shop/catalog/domain/ShopEntities.h"

namespace CV::Framework::Shop {

using Data::Entities::Category;
using Data::Entities::EntityList;
using Data::Entities::ShopEntity;
using Data::Entities::ShopGraph;

/// Where every feature finds the present catalog. It is empty until the server has sent one.
class IShopModel {
 public:
  virtual ~IShopModel() = default;

  virtual std::shared_ptr<Data::Entities::Root> Root() const = 0;
  virtual EntityList<Category> RootCategories() const = 0;
  virtual std::shared_ptr<Category> InGameShopRootCategory() const = 0;
  virtual std::shared_ptr<Category> InGameShopCategory() const = 0;

  /// Null if there is no node with that id, or if it is no T.
  template <class T = ShopEntity>
  std::shared_ptr<T> TryGetEntity(std::int64_t id) const {
    return std::dynamic_pointer_cast<T>(Find(id));
  }

  virtual void Init(std::shared_ptr<ShopGraph> graph) = 0;

 private:
  virtual std::shared_ptr<ShopEntity> Find(std::int64_t id) const = 0;
};

}  // namespace CV::Framework::Shop
