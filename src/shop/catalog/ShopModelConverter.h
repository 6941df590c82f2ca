#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/container/Inject.h"
#include "shop/catalog/ShopGraph.h"

namespace CV::Framework::Shop {
class IShopModel;
}  // namespace CV::Framework::Shop

namespace CV::Framework::Shop::Data::Conversion {

using Entities::ShopEntity;
using Entities::ShopGraph;

class EntityFactory;

/// Turns the server's flat list of products into the shop model's catalog. An id that does not fit is logged and
/// skipped, once however many products name it; so is a price that would take less than nothing, which no bundle
/// then offers (`Bundle::Prices`).
class ShopModelConverter final : public Object {
 public:
  /// Builds a new catalog of what the root categories lead to.
  void Convert(const std::vector<RawProduct>& rootCategories, const std::vector<RawProduct>& products);
  /// Changes the present catalog in place.
  void Update(const std::vector<RawProduct>& addedProducts, const std::vector<RawProduct>& updatedProducts,
              const std::vector<std::int64_t>& removedProductIds);

 private:
  using Products = std::unordered_map<std::int64_t, const RawProduct*>;

  void AddBelow(ShopEntity& parent, std::int64_t id, const Products& products);
  void AddProducts(const std::vector<RawProduct>& products);
  void UpdateProduct(const RawProduct& product);
  void SyncChildren(ShopEntity& entity, const RawProduct& product);
  std::shared_ptr<ShopEntity> FindOrLog(std::int64_t id);
  void LogMissing(std::int64_t id);
  void LogNegativePrices(const std::vector<RawProduct>& products, const Products& lines) const;

  Inject<IShopModel> _shopModel;
  Inject<EntityFactory> _entityFactory;
  std::shared_ptr<ShopGraph> _graph = ShopGraph::Create();
  /// The ids that the present conversion or update has found missing.
  std::unordered_set<std::int64_t> _missing;
};

}  // namespace CV::Framework::Shop::Data::Conversion
