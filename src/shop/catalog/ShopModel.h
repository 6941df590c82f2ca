#pragma once

#include "platform/container/Inject.h"
#include "shop/catalog/ShopEntities.h"

namespace CV::Framework::Shop {

using Data::Entities::Category;
using Data::Entities::EntityList;
using Data::Entities::ShopEntity;
using Data::Entities::ShopGraph;

/// What the shop model is set up with.
class IShopConfig {
 public:
  virtual ~IShopConfig() = default;
  /// The type of the category that the shop window shows.
  virtual int InGameShopCategoryType() const = 0;
};

class ShopConfig final : public IShopConfig {
 public:
  DESCRIBE_BASES(ShopConfig, IShopConfig)
  explicit ShopConfig(int inGameShopCategoryType = 0) : _inGameShopCategoryType(inGameShopCategoryType) {}
  int InGameShopCategoryType() const override { return _inGameShopCategoryType; }

 private:
  int _inGameShopCategoryType;
};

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

class ShopModel final : public Object, public IShopModel {
 public:
  DESCRIBE_BASES(ShopModel, IShopModel)

  std::shared_ptr<Data::Entities::Root> Root() const override;
  EntityList<Category> RootCategories() const override;
  std::shared_ptr<Category> InGameShopRootCategory() const override { return _inGameShopRootCategory; }
  std::shared_ptr<Category> InGameShopCategory() const override { return _inGameShopCategory; }
  void Init(std::shared_ptr<ShopGraph> graph) override;

 private:
  std::shared_ptr<ShopEntity> Find(std::int64_t id) const override;

  Inject<IShopConfig> _shopConfig;
  std::shared_ptr<ShopGraph> _graph;
  std::shared_ptr<Category> _inGameShopRootCategory;
  std::shared_ptr<Category> _inGameShopCategory;
};

}  // namespace CV::Framework::Shop
